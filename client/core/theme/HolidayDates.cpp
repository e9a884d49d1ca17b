/*
 * Computes the dates that move from year to year. Easter comes from integer arithmetic, Mardi Gras
 * from Easter, Thanksgiving from the weekday of 1 November, and Hanukkah from a fixed table.
 */
#include "core/theme/HolidayDates.h"

namespace lumivra {

namespace {

// Integer division rounding down and the non-negative remainder, so the computus holds for any
// sign of its intermediate terms.
int floorDiv(int a, int b)
{
    // C++ division truncates toward zero, so a negative quotient with a remainder is lowered by
    // one: floorDiv(-7, 2) gives -4 and floorMod(-7, 2) gives 1.
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

int floorMod(int a, int b)
{
    return a - b * floorDiv(a, b);
}

} // namespace

QDate easterSunday(int year)
{
    const int a = floorMod(year, 19);
    const int b = floorDiv(year, 100);
    const int c = floorMod(year, 100);
    const int d = floorDiv(b, 4);
    const int e = floorMod(b, 4);
    const int f = floorDiv(b + 8, 25);
    const int g = floorDiv(b - f + 1, 3);
    const int h = floorMod(19 * a + b - d - g + 15, 30);
    const int i = floorDiv(c, 4);
    const int k = floorMod(c, 4);
    const int l = floorMod(32 + 2 * e + 2 * i - h - k, 7);
    const int m = floorDiv(a + 11 * h + 22 * l, 451);
    // n encodes month times 31 plus day minus one. For 2024, a=10, h=4, l=5 and m=0 give n=123,
    // which is 31 March.
    const int n = h + l - 7 * m + 114;
    return QDate(year, floorDiv(n, 31), floorMod(n, 31) + 1);
}

QDate mardiGrasDay(int year)
{
    return easterSunday(year).addDays(-47);
}

QDate thanksgivingDay(int year)
{
    const int w = QDate(year, 11, 1).dayOfWeek(); // Monday 1 ... Sunday 7
    // Adds the days from 1 November to its first Thursday, plus three weeks. In 2024, 1 November
    // is a Friday (w=5), so 1+6+21 gives 28 November.
    return QDate(year, 11, 1 + floorMod(4 - w + 7, 7) + 21);
}

HolidayWindow hanukkahWindow(int year)
{
    QDate first;
    switch (year) {
    case 2025: first = QDate(2025, 12, 14); break;
    case 2026: first = QDate(2026, 12, 4); break;
    case 2027: first = QDate(2027, 12, 24); break;
    case 2028: first = QDate(2028, 12, 12); break;
    case 2029: first = QDate(2029, 12, 1); break;
    case 2030: first = QDate(2030, 12, 20); break;
    // Every year outside 2025 to 2030 lands here.
    default: return {QDate(1900, 1, 1), QDate(1900, 1, 1)};
    }
    return {first, first.addDays(7)};
}

} // namespace lumivra
