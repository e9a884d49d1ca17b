/*
 * Keeps the app's current theme pack: a pinned override when one is set, else seasonalPackFor
 * today's date and the cached hemisphere. load() restores the override, hemisphere and location
 * from ThemePreferences and recomputes the pack. It calls resolveHemisphere() only when that cache
 * is missing or stale; resolveHemisphere() asks the HemisphereSource and stores what it accepts.
 * recompute() and setOverride emit changed() only when the pack or the override moved, or when
 * told to announce.
 */
#include "core/theme/ThemePackNotifier.h"

#include "core/theme/DeviceLocation.h"
#include "core/theme/SeasonalPack.h"
#include "core/theme/ThemePreferences.h"

#include <QJsonValue>
#include <QPointer>

namespace lumivra {

namespace {

// Missing keys, non-string values and empty strings all give none, so callers need not tell them
// apart.
std::optional<QString> nonEmptyText(const QJsonObject &answer, const QString &key)
{
    const QJsonValue value = answer.value(key);
    if (!value.isString() || value.toString().isEmpty()) {
        return std::nullopt;
    }
    return value.toString();
}

} // namespace

// A null Clock falls back to the system time. m_value's initializer already calls m_clock, so the
// clock must be set first. The first pack uses the default hemisphere and no override; load()
// corrects it once the stored state is read.
ThemePackNotifier::ThemePackNotifier(ThemePreferences &preferences, DeviceLocationNotifier &location,
                                     HemisphereSource source, Clock clock, QObject *parent)
    : Notifier(parent),
      m_preferences(preferences),
      m_location(location),
      m_source(std::move(source)),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })),
      m_value(seasonalPackFor(m_clock().date(), m_hemisphere))
{
}

void ThemePackNotifier::start()
{
    // Starts load() without waiting. Tying the continuation to this drops it if the notifier is
    // destroyed first.
    QCoro::connect(load(), this, [] {});
}

QCoro::Task<> ThemePackNotifier::load()
{
    bool overrideLoaded = false;
    if (const auto stored = m_preferences.readString(theme_keys::packOverride)) {
        // A stored name that no longer maps to a pack is ignored, which leaves automatic mode.
        if (const auto pack = themePackFromName(*stored)) {
            m_override = pack;
            overrideLoaded = true;
        }
    }
    const auto hemisphere = m_preferences.readString(theme_keys::hemisphere);
    const auto resolvedAt = m_preferences.readInteger(theme_keys::hemisphereAt);
    const auto country = m_preferences.readString(theme_keys::countryCode);
    if (country) {
        m_location.set(country, m_preferences.readString(theme_keys::regionCode));
    }
    const qint64 now = m_clock().toMSecsSinceEpoch();
    // Due when no answer has been resolved, when no country is cached, or when the last answer is
    // older than cacheLifetimeMs. The stored values are still used until a new answer arrives.
    const bool due = !resolvedAt || !country || now - *resolvedAt > cacheLifetimeMs;
    if (hemisphere) {
        m_hemisphere = *hemisphere;
    }
    // Announces when an override was loaded, even if the pack is unchanged, because overridePack()
    // itself changed.
    recompute(overrideLoaded);
    if (due) {
        co_await resolveHemisphere();
    }
}

QCoro::Task<> ThemePackNotifier::resolveHemisphere()
{
    if (!m_source) {
        co_return;
    }
    // The holder may be gone when the answer arrives (tests reset the holders).
    QPointer<ThemePackNotifier> self(this);
    std::optional<QJsonObject> answer;
    try {
        // A throwing source counts as no answer.
        answer = co_await m_source();
    } catch (...) {
        answer.reset();
    }
    // Stops here if the notifier was destroyed while waiting, or if nothing came back.
    if (!self || !answer) {
        co_return;
    }
    const auto hemisphere = nonEmptyText(*answer, QStringLiteral("hemisphere"));
    const auto country = nonEmptyText(*answer, QStringLiteral("country_code"));
    const auto region = nonEmptyText(*answer, QStringLiteral("region_code"));
    // The country is stored even when the hemisphere is unusable. A missing region removes the
    // cached one, so an old region cannot pair with a new country.
    if (country) {
        m_preferences.writeString(theme_keys::countryCode, *country);
        if (region) {
            m_preferences.writeString(theme_keys::regionCode, *region);
        } else {
            m_preferences.remove(theme_keys::regionCode);
        }
        m_location.set(country, region);
    }
    // Only "N" or "S" is accepted, and only then is the timestamp written, so any other answer
    // leaves the cache due at the next load.
    if (hemisphere == QStringLiteral("N") || hemisphere == QStringLiteral("S")) {
        m_hemisphere = *hemisphere;
        m_preferences.writeString(theme_keys::hemisphere, *hemisphere);
        m_preferences.writeInteger(theme_keys::hemisphereAt, m_clock().toMSecsSinceEpoch());
        recompute();
    }
}

void ThemePackNotifier::refresh()
{
    recompute();
}

void ThemePackNotifier::setOverride(std::optional<ThemePack> pack)
{
    // Compared before assigning, so pinning the pack already shown, or unpinning back to the same
    // seasonal pack, still emits changed().
    const bool overrideChanged = pack != m_override;
    m_override = pack;
    const ThemePack before = m_value;
    m_value = m_override ? *m_override : seasonalPackFor(m_clock().date(), m_hemisphere);
    if (overrideChanged || before != m_value) {
        emit changed();
    }
    // The store is written only after observers have been told.
    if (pack) {
        m_preferences.writeString(theme_keys::packOverride, themePackName(*pack));
    } else {
        m_preferences.remove(theme_keys::packOverride);
    }
}

void ThemePackNotifier::recompute(bool announce)
{
    // announce forces changed() even when next equals the current pack.
    const ThemePack next = m_override ? *m_override : seasonalPackFor(m_clock().date(), m_hemisphere);
    if (announce || next != m_value) {
        m_value = next;
        emit changed();
    }
}

} // namespace lumivra
