#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace lumivra {

// Per-device choices (language, theme, tutorial flags ...) as key-value pairs
// in one file under the app data folder. Reading an absent key gives nothing.
class PreferenceStore final {
public:
    explicit PreferenceStore(const QString &filePath);

    [[nodiscard]] std::optional<QString> getString(const QString &key) const;
    [[nodiscard]] std::optional<bool> getBool(const QString &key) const;
    [[nodiscard]] std::optional<qint64> getInt(const QString &key) const;
    void setString(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void setInt(const QString &key, qint64 value);
    void remove(const QString &key);
    // Writes pending changes to disk; false when the file cannot be written.
    bool sync();
    [[nodiscard]] QString filePath() const { return m_settings->fileName(); }

private:
    std::unique_ptr<QSettings> m_settings;
};

// The store of this installation ("preferences.ini" in appDataDir()).
PreferenceStore &preferences();
// Forgets the store so that the next preferences() opens the file under the current appDataDir() (tests).
void resetPreferences();

} // namespace lumivra
