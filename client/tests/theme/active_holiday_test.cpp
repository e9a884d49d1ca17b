/*
 * Checks activeHolidayFor against a table of days, optional country and region codes, and the
 * expected holiday pack, where std::nullopt means no holiday shows. It then checks the QDateTime
 * overload and the order of the holiday definitions. Each row passes a calendar day and an
 * optional location, and a failing row prints its inputs through describe. The last test ties
 * holidayDefs() to allHolidayPacks index by index, so the two lists must be kept in the same
 * order.
 */
#include "core/theme/ActiveHoliday.h"
#include "core/theme/HolidayDef.h"

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// One table row. An empty country or region stands for an unknown location, not an empty code.
struct Case {
    QDate day;
    std::optional<QString> country;
    std::optional<QString> region;
    std::optional<HolidayPack> expected;
};

// Builds a label such as "2026-02-15 US/LA", with "-" for each missing code, so a failure names
// the row's inputs.
std::string describe(const Case &c)
{
    return (c.day.toString(Qt::ISODate) + QLatin1Char(' ') + c.country.value_or(QStringLiteral("-")) + QLatin1Char('/')
            + c.region.value_or(QStringLiteral("-")))
        .toStdString();
}

// The shared unknown-location value. us is reused by the country-limited rows.
const std::optional<QString> none;
const std::optional<QString> us = QStringLiteral("US");

} // namespace

TEST(ActiveHoliday, PicksTheHolidayOfADayAndPlace)
{
    // Overlapping windows resolve by rank first and then by the earlier end. Halloween and
    // Valentine's Day each win against a window that ends later. Christmas wins over Hanukkah, and
    // on 29 Dec 2027 New Year does too. The lowercase "us"/"la" row shows the codes match
    // regardless of case. For 2031, hanukkahWindow has no data, so 30 November shows nothing.
    const Case cases[] = {
        // New Year's window began the year before.
        {QDate(2026, 1, 1), none, none, HolidayPack::newYear},
        {QDate(2026, 1, 2), none, none, HolidayPack::newYear},
        {QDate(2026, 1, 3), none, none, std::nullopt},
        // Hanukkah (rank 1) gives way to Christmas.
        {QDate(2025, 12, 20), none, none, HolidayPack::christmas},
        // Hanukkah shows only when nothing else does.
        {QDate(2027, 12, 27), none, none, HolidayPack::hanukkah},
        {QDate(2027, 12, 28), none, none, HolidayPack::hanukkah},
        {QDate(2027, 12, 29), none, none, HolidayPack::newYear},
        // Mardi Gras (to 17 Feb) loses to Valentine's Day (to 14 Feb, the earlier end).
        {QDate(2026, 2, 10), us, QStringLiteral("LA"), HolidayPack::valentines},
        {QDate(2026, 2, 15), us, QStringLiteral("LA"), HolidayPack::mardiGras},
        {QDate(2026, 2, 15), QStringLiteral("us"), QStringLiteral("la"), HolidayPack::mardiGras},
        {QDate(2026, 2, 10), us, QStringLiteral("NY"), HolidayPack::valentines},
        {QDate(2026, 2, 15), us, QStringLiteral("NY"), std::nullopt},
        {QDate(2026, 2, 15), us, none, std::nullopt},
        // Country-limited holidays.
        {QDate(2026, 7, 2), us, none, HolidayPack::independenceDay},
        {QDate(2026, 7, 2), QStringLiteral("ZA"), none, std::nullopt},
        {QDate(2026, 7, 2), none, none, std::nullopt},
        {QDate(2025, 11, 27), us, none, HolidayPack::thanksgiving},
        {QDate(2025, 11, 20), us, none, HolidayPack::thanksgiving},
        {QDate(2025, 11, 29), us, none, std::nullopt},
        {QDate(2025, 11, 27), QStringLiteral("GB"), none, std::nullopt},
        // Halloween (ends 1 Nov) beats the Day of the Dead (ends 2 Nov).
        {QDate(2026, 10, 30), us, none, HolidayPack::halloween},
        {QDate(2026, 11, 2), us, none, HolidayPack::diaDeMuertos},
        {QDate(2026, 11, 2), none, none, std::nullopt},
        // Easter window: ten days before to the Monday after.
        {QDate(2026, 3, 26), none, none, HolidayPack::easter},
        {QDate(2026, 4, 6), none, none, HolidayPack::easter},
        {QDate(2026, 4, 7), none, none, std::nullopt},
        {QDate(2026, 3, 17), none, none, HolidayPack::stPatricks},
        // No Hanukkah data after 2030.
        {QDate(2031, 12, 5), none, none, HolidayPack::christmas},
        {QDate(2031, 11, 30), none, none, std::nullopt},
    };
    // EXPECT_EQ does not stop the test, so every row is checked even after a mismatch.
    for (const Case &c : cases) {
        EXPECT_EQ(activeHolidayFor(c.day, c.country, c.region), c.expected) << describe(c);
    }
}

TEST(ActiveHoliday, UsesTheLocalDateOfAMoment)
{
    // One second before midnight on 31 December still counts as that date, which already lies in
    // the New Year window.
    const QDateTime lateEvening(QDate(2025, 12, 31), QTime(23, 59, 59));
    EXPECT_EQ(activeHolidayFor(lateEvening, none, none), HolidayPack::newYear);
}

TEST(ActiveHoliday, DefinitionsFollowTheCalendarOrder)
{
    const auto &defs = holidayDefs();
    // ASSERT ends the test on a length mismatch, so the indexed loop never reads past either list.
    ASSERT_EQ(defs.size(), allHolidayPacks.size());
    for (std::size_t i = 0; i < defs.size(); ++i) {
        EXPECT_EQ(defs[i].holiday, allHolidayPacks[i]);
    }
    // The stored key uses underscores, while the enum name is camel case.
    EXPECT_EQ(holidayDef(HolidayPack::diaDeMuertos).key, QStringLiteral("dia_de_muertos"));
    EXPECT_EQ(holidayDef(HolidayPack::newYear).accentColor, QColor::fromRgba(0xFFCA8A04));
    EXPECT_EQ(holidayDef(HolidayPack::hanukkah).rank, 1);
}
