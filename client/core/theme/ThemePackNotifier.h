#pragma once

#include "core/theme/ThemePack.h"

#include <QDateTime>
#include <QJsonObject>
#include "core/state/Notifier.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace lumivra {

class DeviceLocationNotifier;
class ThemePreferences;

// Holds the current theme pack: the pinned one, else the season of today's month in the user's
// hemisphere. The hemisphere (with country and region) comes from the backend and is cached on
// the device for 30 days.
class ThemePackNotifier final : public Notifier {
    Q_OBJECT
public:
    // Calls the "resolve-hemisphere" function: its JSON answer, or none when the call failed.
    using HemisphereSource = std::function<QCoro::Task<std::optional<QJsonObject>>()>;
    using Clock = std::function<QDateTime()>;

    static constexpr qint64 cacheLifetimeMs = 2592000LL * 1000;

    ThemePackNotifier(ThemePreferences &preferences, DeviceLocationNotifier &location, HemisphereSource source,
                      Clock clock = {}, QObject *parent = nullptr);

    ThemePack value() const { return m_value; }
    std::optional<ThemePack> overridePack() const { return m_override; }
    QString hemisphere() const { return m_hemisphere; }

    // Loads the stored state, then resolves the hemisphere when the cache is missing or stale.
    QCoro::Task<> load();
    // The same without waiting (what the application does on first use).
    void start();

    // Recomputes the pack from the override or the current month; no backend call.
    void refresh();
    // Pins a pack, or returns to automatic with none; applies at once, then stores the choice.
    void setOverride(std::optional<ThemePack> pack);

    QCoro::Task<> resolveHemisphere();

private:
    void recompute(bool announce = false);

    ThemePreferences &m_preferences;
    DeviceLocationNotifier &m_location;
    HemisphereSource m_source;
    Clock m_clock;
    // Before m_value, whose initial pack is computed from it.
    QString m_hemisphere = QStringLiteral("N");
    ThemePack m_value;
    std::optional<ThemePack> m_override;
};

} // namespace lumivra
