#pragma once

#include "core/theme/HolidayPack.h"

#include <QDateTime>
#include "core/state/Notifier.h"

#include <QObject>

#include <functional>
#include <optional>

namespace lumivra {

class DeviceLocationNotifier;
class ThemePreferences;

// Holds the holiday to show (or none): picked by the calendar and the device location in auto
// mode, never in off mode, or the one the user pinned.
class HolidayPackNotifier final : public Notifier {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    HolidayPackNotifier(ThemePreferences &preferences, DeviceLocationNotifier &location, Clock clock = {},
                        QObject *parent = nullptr);

    std::optional<HolidayPack> value() const { return m_value; }
    HolidayMode mode() const { return m_mode; }
    std::optional<HolidayPack> manualHoliday() const { return m_manual; }

    // Reads the stored choice; an unknown value leaves the mode automatic.
    void load();
    void refresh();
    void setAuto();
    void setOff();
    void setManual(HolidayPack holiday);

private:
    void recompute(bool announce);

    ThemePreferences &m_preferences;
    DeviceLocationNotifier &m_location;
    Clock m_clock;
    HolidayMode m_mode = HolidayMode::autoMode;
    std::optional<HolidayPack> m_manual;
    std::optional<HolidayPack> m_value;
};

} // namespace lumivra
