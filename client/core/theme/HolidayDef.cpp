/*
 * Defines the holiday calendar. Each holiday has a key, two backdrop colours, a function giving
 * its date window for a year, optional country and region limits, and a rank. The table is built
 * once and indexed by HolidayPack, so its rows must stay in the enum's order.
 */
#include "core/theme/HolidayDef.h"

#include "core/theme/HolidayDates.h"

namespace lumivra {

namespace {

HolidayWindow christmasWindow(int y) { return {QDate(y, 12, 1), QDate(y, 12, 26)}; }
HolidayWindow halloweenWindow(int y) { return {QDate(y, 10, 15), QDate(y, 11, 1)}; }
HolidayWindow independenceWindow(int y) { return {QDate(y, 6, 28), QDate(y, 7, 5)}; }
HolidayWindow easterWindow(int y)
{
    const QDate sunday = easterSunday(y);
    return {sunday.addDays(-10), sunday.addDays(1)};
}
HolidayWindow thanksgivingWindow(int y)
{
    const QDate day = thanksgivingDay(y);
    return {day.addDays(-7), day.addDays(1)};
}
// The only window that ends in the following year; activeHolidayFor also tries the previous year
// so that 1 and 2 January still match.
HolidayWindow newYearWindow(int y) { return {QDate(y, 12, 29), QDate(y + 1, 1, 2)}; }
HolidayWindow valentinesWindow(int y) { return {QDate(y, 2, 7), QDate(y, 2, 14)}; }
HolidayWindow stPatricksWindow(int y) { return {QDate(y, 3, 10), QDate(y, 3, 17)}; }
HolidayWindow mardiGrasWindow(int y)
{
    const QDate day = mardiGrasDay(y);
    return {day.addDays(-10), day};
}
HolidayWindow diaDeMuertosWindow(int y) { return {QDate(y, 10, 28), QDate(y, 11, 2)}; }

// A QRgb holds alpha in its top byte. fromRgba keeps that alpha, whereas the QColor(QRgb)
// constructor ignores it and makes the colour opaque.
QColor argb(QRgb value) { return QColor::fromRgba(value); }

std::vector<HolidayDef> buildDefs()
{
    // The codes are upper-case because placeAllowed upper-cases the device's codes before looking
    // them up.
    const QSet<QString> us{QStringLiteral("US")};
    const QSet<QString> gulf{QStringLiteral("LA"), QStringLiteral("MS"), QStringLiteral("AL"),
                             QStringLiteral("FL"), QStringLiteral("TX")};
    // Row order must equal HolidayPack's declaration order, since holidayDef reads the row at
    // holidayIndex. Four holidays are limited to the "US" country code, and Mardi Gras is further
    // limited to the gulf region codes. Hanukkah's rank of 1 lets any overlapping rank-0 holiday,
    // such as Christmas, win.
    return {
        {HolidayPack::christmas, QStringLiteral("christmas"), argb(0xFF0B3D2E), argb(0xFFB91C1C),
         christmasWindow, std::nullopt, std::nullopt, 0},
        {HolidayPack::halloween, QStringLiteral("halloween"), argb(0xFF1E1B4B), argb(0xFFEA580C),
         halloweenWindow, std::nullopt, std::nullopt, 0},
        {HolidayPack::independenceDay, QStringLiteral("independence_day"), argb(0xFF0A1F5C),
         argb(0xFFB91C1C), independenceWindow, us, std::nullopt, 0},
        {HolidayPack::easter, QStringLiteral("easter"), argb(0xFF7DD3FC), argb(0xFFFBCFE8), easterWindow,
         std::nullopt, std::nullopt, 0},
        {HolidayPack::thanksgiving, QStringLiteral("thanksgiving"), argb(0xFF78350F), argb(0xFFF59E0B),
         thanksgivingWindow, us, std::nullopt, 0},
        {HolidayPack::newYear, QStringLiteral("new_year"), argb(0xFF0F172A), argb(0xFFCA8A04),
         newYearWindow, std::nullopt, std::nullopt, 0},
        {HolidayPack::valentines, QStringLiteral("valentines"), argb(0xFFBE185D), argb(0xFFFECDD3),
         valentinesWindow, std::nullopt, std::nullopt, 0},
        {HolidayPack::stPatricks, QStringLiteral("st_patricks"), argb(0xFF14532D), argb(0xFF86EFAC),
         stPatricksWindow, std::nullopt, std::nullopt, 0},
        {HolidayPack::hanukkah, QStringLiteral("hanukkah"), argb(0xFF1E3A8A), argb(0xFFBFDBFE),
         hanukkahWindow, std::nullopt, std::nullopt, 1},
        {HolidayPack::mardiGras, QStringLiteral("mardi_gras"), argb(0xFF581C87), argb(0xFF15803D),
         mardiGrasWindow, us, gulf, 0},
        {HolidayPack::diaDeMuertos, QStringLiteral("dia_de_muertos"), argb(0xFF4C1D95), argb(0xFFF97316),
         diaDeMuertosWindow, us, std::nullopt, 0},
    };
}

} // namespace

const std::vector<HolidayDef> &holidayDefs()
{
    static const std::vector<HolidayDef> defs = buildDefs();
    return defs;
}

const HolidayDef &holidayDef(HolidayPack holiday)
{
    // vector::at throws std::out_of_range for an index past the table instead of reading beyond
    // it.
    return holidayDefs().at(static_cast<std::size_t>(holidayIndex(holiday)));
}

} // namespace lumivra
