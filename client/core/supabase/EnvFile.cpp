/*
 * Reads ".env" style settings into a key-to-value map. locate picks the path. load turns a missing
 * or unreadable file into ConfigurationError. parse splits the lines. value reports a key that was
 * never set as nullopt, not as empty text.
 */
#include "core/supabase/EnvFile.h"

#include "core/supabase/ConfigurationError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace lumivra {

EnvFile EnvFile::parse(const QByteArray &text)
{
    EnvFile file;
    // Splitting on '\n' leaves the '\r' of Windows line endings, which trimmed() then removes.
    for (const QByteArray &rawLine : text.split('\n')) {
        QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // Dropping the seven-character "export " prefix before searching for '=' lets shell-style
        // files parse.
        if (line.startsWith(QLatin1String("export "))) {
            line = line.mid(7).trimmed();
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // A line with no '=', or one starting with '=' (an empty key), is skipped silently.
        if (equals <= 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        QString value = line.mid(equals + 1).trimmed();
        // Only matching quotes are removed: "abc" in double quotes becomes abc, while a value
        // opening with one quote kind and closing with the other stays as written; inner text is
        // not unescaped.
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
            value.back() == value.front()) {
            value = value.mid(1, value.size() - 2);
        }
        // A repeated key overwrites the earlier value, so the last line wins.
        file.m_values.insert(key, value);
    }
    return file;
}

EnvFile EnvFile::load(const QString &path)
{
    QFile file(path);
    if (!file.exists()) {
        throw ConfigurationError(QStringLiteral("The configuration file %1 was not found. Copy .env.example to .env "
                                                "and fill in your Supabase project URL + anon key before running the "
                                                "app.")
                                     .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw ConfigurationError(QStringLiteral("The configuration file %1 could not be read: %2")
                                     .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                                          file.errorString()));
    }
    return parse(file.readAll());
}

QString EnvFile::locate()
{
    const QString chosen = qEnvironmentVariable("LUMIVRA_ENV_FILE");
    if (!chosen.isEmpty()) {
        return chosen;
    }
    // applicationDirPath needs an application object; without one the executable's folder is not
    // tried.
    if (QCoreApplication::instance() != nullptr) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(".env"));
        if (QFileInfo::exists(beside)) {
            return beside;
        }
    }
    return QDir::current().filePath(QStringLiteral(".env"));
}

std::optional<QString> EnvFile::value(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace lumivra
