/*
 * Wraps the device's preference store so that any exception it throws is absorbed: reads come back
 * empty and writes are dropped.
 */
#include "core/theme/StoredThemePreferences.h"

#include "core/util/PreferenceStore.h"

namespace lumivra {

std::optional<QString> StoredThemePreferences::readString(const QString &key) const
{
    // Any exception, of any type, reads as an absent value.
    try {
        return preferences().getString(key);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<qint64> StoredThemePreferences::readInteger(const QString &key) const
{
    try {
        return preferences().getInt(key);
    } catch (...) {
        return std::nullopt;
    }
}

void StoredThemePreferences::writeString(const QString &key, const QString &value)
{
    // Each write syncs at once; if setting the value throws, the sync is skipped and the exception
    // is swallowed.
    try {
        preferences().setString(key, value);
        preferences().sync();
    } catch (...) {
    }
}

void StoredThemePreferences::writeInteger(const QString &key, qint64 value)
{
    try {
        preferences().setInt(key, value);
        preferences().sync();
    } catch (...) {
    }
}

void StoredThemePreferences::remove(const QString &key)
{
    try {
        // Removing a key goes through the same write-then-sync path.
        preferences().remove(key);
        preferences().sync();
    } catch (...) {
    }
}

} // namespace lumivra
