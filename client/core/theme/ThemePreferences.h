/*
 * Abstracts the per-device key-value store that theme state reads and writes, with typed string
 * and integer access and one remove per key. MemoryThemePreferences keeps the values in two
 * hashes, and theme_keys names the entries.
 */
#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace lumivra {

// The key-value store the appearance state keeps its per-device choices in.
class ThemePreferences {
public:
    virtual ~ThemePreferences() = default;
    // Reads give none for an absent key, so callers can tell a value that was never stored from a
    // stored one.
    virtual std::optional<QString> readString(const QString &key) const = 0;
    virtual std::optional<qint64> readInteger(const QString &key) const = 0;
    virtual void writeString(const QString &key, const QString &value) = 0;
    virtual void writeInteger(const QString &key, qint64 value) = 0;
    virtual void remove(const QString &key) = 0;
};

// Keeps everything in memory (tests, and a fall-back when no store is available).
class MemoryThemePreferences final : public ThemePreferences {
public:
    std::optional<QString> readString(const QString &key) const override
    {
        const auto it = m_strings.find(key);
        // Strings and integers live in separate hashes, so a key written with writeString reads as
        // none through readInteger.
        return it == m_strings.end() ? std::nullopt : std::optional<QString>(*it);
    }
    std::optional<qint64> readInteger(const QString &key) const override
    {
        const auto it = m_integers.find(key);
        return it == m_integers.end() ? std::nullopt : std::optional<qint64>(*it);
    }
    // QHash::insert replaces an existing value, so writing a key again overwrites it.
    void writeString(const QString &key, const QString &value) override { m_strings.insert(key, value); }
    void writeInteger(const QString &key, qint64 value) override { m_integers.insert(key, value); }
    // Clears the key from both hashes, whatever type it was written as.
    void remove(const QString &key) override
    {
        m_strings.remove(key);
        m_integers.remove(key);
    }

private:
    QHash<QString, QString> m_strings;
    QHash<QString, qint64> m_integers;
};

namespace theme_keys {
inline const QString packOverride = QStringLiteral("selected_theme_pack_override");
inline const QString hemisphere = QStringLiteral("resolved_hemisphere");
// Holds milliseconds since the epoch. ThemePackNotifier writes it when it accepts a hemisphere
// answer.
inline const QString hemisphereAt = QStringLiteral("resolved_hemisphere_at");
inline const QString countryCode = QStringLiteral("resolved_country_code");
inline const QString regionCode = QStringLiteral("resolved_region_code");
inline const QString holidayOverride = QStringLiteral("selected_holiday_override");
} // namespace theme_keys

} // namespace lumivra
