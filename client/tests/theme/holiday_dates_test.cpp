/*
 * Checks the calendar helpers easterSunday, mardiGrasDay, thanksgivingDay and hanukkahWindow
 * against known dates. The expected Mardi Gras days are 47 days before that year's Easter Sunday:
 * 5 April 2026 gives 17 February, and 20 April 2025 gives 4 March. The Thanksgiving rows cover
 * years where 1 November falls on a Thursday (fourth Thursday on the 22nd) or a Friday (fourth
 * Thursday on the 28th).
 */
#include "core/theme/HolidayDates.h"

#include <gtest/gtest.h>

using namespace lumivra;

TEST(HolidayDates, ComputedDatesOfTheCalendar)
{
    struct Case {
        QDate computed;
        QDate expected;
    };
    const Case cases[] = {
        {easterSunday(2025), QDate(2025, 4, 20)},
        {easterSunday(2026), QDate(2026, 4, 5)},
        {easterSunday(2027), QDate(2027, 3, 28)},
        {easterSunday(2000), QDate(2000, 4, 23)},
        {easterSunday(2038), QDate(2038, 4, 25)}, // latest possible date
        {easterSunday(2285), QDate(2285, 3, 22)}, // earliest possible date
        {mardiGrasDay(2026), QDate(2026, 2, 17)},
        {mardiGrasDay(2025), QDate(2025, 3, 4)},
        {thanksgivingDay(2025), QDate(2025, 11, 27)},
        {thanksgivingDay(2026), QDate(2026, 11, 26)},
        {thanksgivingDay(2029), QDate(2029, 11, 22)}, // 1 November is a Thursday
        {thanksgivingDay(2024), QDate(2024, 11, 28)}, // 1 November is a Friday
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.computed, c.expected) << c.expected.toString(Qt::ISODate).toStdString();
    }
}

TEST(HolidayDates, HanukkahLastsEightDaysInTheKnownYearsAndNeverOtherwise)
{
    EXPECT_EQ(hanukkahWindow(2025), (HolidayWindow{QDate(2025, 12, 14), QDate(2025, 12, 21)}));
    EXPECT_EQ(hanukkahWindow(2027), (HolidayWindow{QDate(2027, 12, 24), QDate(2027, 12, 31)}));
    EXPECT_EQ(hanukkahWindow(2030).start, QDate(2030, 12, 20));
    // A year outside the known table gives a window starting 1 January 1900 that contains none of
    // that year's days.
    const HolidayWindow unknown = hanukkahWindow(2031);
    EXPECT_EQ(unknown.start, QDate(1900, 1, 1));
    EXPECT_FALSE(unknown.contains(QDate(2031, 12, 5)));
}
