#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumivra {

// The key=value lines of a ".env" file. Blank lines and lines starting with
// "#" are skipped; "export " before a key and quotes around a value are dropped.
class EnvFile final {
public:
    static EnvFile parse(const QByteArray &text);
    // Reads `path`; throws ConfigurationError when it is missing or unreadable.
    static EnvFile load(const QString &path);
    // The file to read: LUMIVRA_ENV_FILE if set, else ".env" beside the
    // executable, else ".env" in the working folder (the last one even when absent).
    static QString locate();

    [[nodiscard]] std::optional<QString> value(const QString &key) const;

private:
    QMap<QString, QString> m_values;
};

} // namespace lumivra
