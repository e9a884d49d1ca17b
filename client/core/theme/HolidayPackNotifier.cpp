/*
 * Tracks the holiday to display from a mode (automatic, off or pinned), the device location and a
 * clock. The constructor computes the automatic value and load() applies the stored override. Each
 * setter updates the state, notifies, then persists the choice, and location changes re-run
 * recompute without forcing a notification.
 */
#include "core/theme/HolidayPackNotifier.h"

#include "core/theme/ActiveHoliday.h"
#include "core/theme/DeviceLocation.h"
#include "core/theme/ThemePreferences.h"

namespace lumivra {

namespace {

// "none" differs from every holidayPackName result, so a stored off choice is never read back as a
// holiday.
const QString offValue = QStringLiteral("none");

} // namespace

HolidayPackNotifier::HolidayPackNotifier(ThemePreferences &preferences, DeviceLocationNotifier &location,
                                         Clock clock, QObject *parent)
    : Notifier(parent),
      m_preferences(preferences),
      m_location(location),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    // Sets the initial automatic value without emitting, since nothing can be connected to this
    // object yet.
    m_value = activeHolidayFor(m_clock(), m_location.value().countryCode, m_location.value().regionCode);
    connect(&m_location, &DeviceLocationNotifier::changed, this, &HolidayPackNotifier::refresh);
}

void HolidayPackNotifier::load()
{
    const auto stored = m_preferences.readString(theme_keys::holidayOverride);
    if (stored == offValue) {
        m_mode = HolidayMode::off;
    } else if (const auto holiday = stored ? holidayPackFromName(*stored) : std::nullopt) {
        m_mode = HolidayMode::manual;
        m_manual = holiday;
    }
    // A stored off or pinned choice always notifies; in automatic mode listeners hear only if the
    // value moved.
    recompute(m_mode != HolidayMode::autoMode);
}

void HolidayPackNotifier::refresh()
{
    recompute(false);
}

void HolidayPackNotifier::setAuto()
{
    m_mode = HolidayMode::autoMode;
    m_manual.reset();
    recompute(true);
    m_preferences.remove(theme_keys::holidayOverride);
}

void HolidayPackNotifier::setOff()
{
    m_mode = HolidayMode::off;
    m_manual.reset();
    recompute(true);
    m_preferences.writeString(theme_keys::holidayOverride, offValue);
}

void HolidayPackNotifier::setManual(HolidayPack holiday)
{
    m_mode = HolidayMode::manual;
    m_manual = holiday;
    recompute(true);
    m_preferences.writeString(theme_keys::holidayOverride, holidayPackName(holiday));
}

void HolidayPackNotifier::recompute(bool announce)
{
    std::optional<HolidayPack> next;
    switch (m_mode) {
    case HolidayMode::manual: next = m_manual; break;
    case HolidayMode::off: break;
    case HolidayMode::autoMode:
        next = activeHolidayFor(m_clock(), m_location.value().countryCode, m_location.value().regionCode);
        break;
    }
    // refresh passes false, so a location event that leaves the holiday unchanged emits nothing.
    if (announce || next != m_value) {
        m_value = next;
        emit changed();
    }
}

} // namespace lumivra
