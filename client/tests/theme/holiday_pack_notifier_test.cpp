/*
 * Drives HolidayPackNotifier through automatic, off and manual modes, its stored choice under
 * "selected_holiday_override", location changes, and the foreground refresh of
 * ThemeLifecycleRefresher. The fixture's clock lambda reads a mutable now, so a test moves time by
 * assigning now and then calling refresh or a setter. The stored string is "none" for off and the
 * pack's camel-case name for manual. The key is removed for automatic.
 */
#include "core/theme/DeviceLocation.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemeLifecycleRefresher.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemePreferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

const QString overrideKey = QStringLiteral("selected_holiday_override");

// Members are built in declaration order, so preferences, location and now exist before the
// notifier takes references to them. The lambda captures this, so it reads now afresh on each
// call.
struct HolidayFixture {
    MemoryThemePreferences preferences;
    DeviceLocationNotifier location;
    QDateTime now{QDate(2025, 12, 25), QTime(10, 0)};
    HolidayPackNotifier notifier{preferences, location, [this] { return now; }};
};

} // namespace

TEST(HolidayPackNotifier, AutomaticModeFollowsTheCalendar)
{
    HolidayFixture f;
    // A fresh notifier is already automatic and computes Christmas from 25 December before load is
    // called.
    EXPECT_EQ(f.notifier.mode(), HolidayMode::autoMode);
    EXPECT_EQ(f.notifier.value(), HolidayPack::christmas);
    f.notifier.load();
    EXPECT_EQ(f.notifier.value(), HolidayPack::christmas);
}

TEST(HolidayPackNotifier, OffShowsNothingAndManualShowsItsHolidayAnyDay)
{
    HolidayFixture f;
    f.notifier.setOff();
    EXPECT_EQ(f.notifier.value(), std::nullopt);
    EXPECT_EQ(f.preferences.readString(overrideKey), QStringLiteral("none"));

    // August matches no holiday, so Easter shows only because of the manual choice. The refresh
    // below keeps it because manual mode ignores the date.
    f.now = QDateTime(QDate(2026, 8, 10), QTime(9, 0));
    f.notifier.setManual(HolidayPack::easter);
    EXPECT_EQ(f.notifier.value(), HolidayPack::easter);
    EXPECT_EQ(f.preferences.readString(overrideKey), QStringLiteral("easter"));
    f.notifier.refresh();
    EXPECT_EQ(f.notifier.value(), HolidayPack::easter);

    // Back in automatic mode, the August day gives no holiday and the stored key is deleted.
    f.notifier.setAuto();
    EXPECT_EQ(f.notifier.value(), std::nullopt);
    EXPECT_FALSE(f.preferences.readString(overrideKey));
}

TEST(HolidayPackNotifier, RestoresTheStoredChoice)
{
    struct Case {
        QString stored;
        HolidayMode mode;
        std::optional<HolidayPack> value;
    };
    // Only exact camel-case names restore a manual choice. "dia_de_muertos", which is the
    // definition key, and "Christmas", which has the wrong case, both fall back to automatic mode.
    // Automatic mode gives Christmas on the fixture's 25 December.
    const Case cases[] = {
        {QStringLiteral("none"), HolidayMode::off, std::nullopt},
        {QStringLiteral("halloween"), HolidayMode::manual, HolidayPack::halloween},
        {QStringLiteral("diaDeMuertos"), HolidayMode::manual, HolidayPack::diaDeMuertos},
        {QStringLiteral("dia_de_muertos"), HolidayMode::autoMode, HolidayPack::christmas},
        {QStringLiteral("Christmas"), HolidayMode::autoMode, HolidayPack::christmas},
    };
    for (const Case &c : cases) {
        HolidayFixture f;
        f.preferences.writeString(overrideKey, c.stored);
        f.notifier.load();
        EXPECT_EQ(f.notifier.mode(), c.mode) << c.stored.toStdString();
        EXPECT_EQ(f.notifier.value(), c.value) << c.stored.toStdString();
    }
}

TEST(HolidayPackNotifier, ALocationChangeRecomputesTheHoliday)
{
    HolidayFixture f;
    f.now = QDateTime(QDate(2026, 7, 2), QTime(12, 0));
    f.notifier.refresh();
    EXPECT_EQ(f.notifier.value(), std::nullopt);
    QSignalSpy spy(&f.notifier, &HolidayPackNotifier::changed);
    // Setting the location recomputes without a refresh call and emits changed exactly once. On 2
    // July, only a US location yields Independence Day.
    f.location.set(QStringLiteral("US"), std::nullopt);
    EXPECT_EQ(f.notifier.value(), HolidayPack::independenceDay);
    EXPECT_EQ(spy.count(), 1);
}

// Both notifiers share one clock. Moving from 30 November to 1 December turns autumn into winter
// and enters the Christmas window, but the values change only when onForeground asks both
// notifiers to recompute.
TEST(ThemeLifecycleRefresher, ForegroundReturnRecomputesPackAndHoliday)
{
    MemoryThemePreferences preferences;
    DeviceLocationNotifier location;
    QDateTime now(QDate(2025, 11, 30), QTime(22, 0));
    auto clock = [&now] { return now; };
    ThemePackNotifier themes(preferences, location, {}, clock);
    HolidayPackNotifier holidays(preferences, location, clock);
    ThemeLifecycleRefresher refresher(themes, holidays);
    EXPECT_EQ(themes.value(), ThemePack::autumn);
    EXPECT_EQ(holidays.value(), std::nullopt);
    now = QDateTime(QDate(2025, 12, 1), QTime(7, 0));
    refresher.onForeground();
    EXPECT_EQ(themes.value(), ThemePack::winter);
    EXPECT_EQ(holidays.value(), HolidayPack::christmas);
}
