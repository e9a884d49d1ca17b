/*
 * Wraps one QSettings INI file with typed getters that return optionals, plus a lazily opened
 * per-installation instance. Booleans are stored as the text "true" or "false" and read back
 * leniently. preferences() opens "preferences.ini" under appDataDir() on first use.
 */
#include "core/util/PreferenceStore.h"

#include "core/util/AppPaths.h"

#include <QDir>

namespace lumivra {

PreferenceStore::PreferenceStore(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

std::optional<QString> PreferenceStore::getString(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid()) {
        return std::nullopt;
    }
    // Any stored value is converted to text, so an integer entry reads back as its digits.
    return value.toString();
}

std::optional<bool> PreferenceStore::getBool(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid()) {
        return std::nullopt;
    }
    const QString text = value.toString();
    // Accepts "true"/"1" and "false"/"0". Any other text, such as "yes", gives none rather than
    // false.
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        return false;
    }
    return std::nullopt;
}

std::optional<qint64> PreferenceStore::getInt(const QString &key) const
{
    bool ok = false;
    // An absent key gives an invalid QVariant whose conversion fails, and so does non-numeric
    // text; both give none.
    const qint64 number = m_settings->value(key).toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return number;
}

void PreferenceStore::setString(const QString &key, const QString &value) { m_settings->setValue(key, value); }

void PreferenceStore::setBool(const QString &key, bool value)
{
    // Written as text so the file holds the same words getBool parses.
    m_settings->setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void PreferenceStore::setInt(const QString &key, qint64 value) { m_settings->setValue(key, value); }

void PreferenceStore::remove(const QString &key) { m_settings->remove(key); }

bool PreferenceStore::sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

namespace {
std::unique_ptr<PreferenceStore> &store()
{
    static std::unique_ptr<PreferenceStore> instance;
    return instance;
}
} // namespace

PreferenceStore &preferences()
{
    if (!store()) {
        store() = std::make_unique<PreferenceStore>(QDir(appDataDir()).filePath(QStringLiteral("preferences.ini")));
    }
    return *store();
}

// Destroying the QSettings also writes its pending changes.
void resetPreferences() { store().reset(); }

} // namespace lumivra
