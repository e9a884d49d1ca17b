#pragma once

#include "core/theme/HolidayWindow.h"

#include <QDate>

namespace lumivra {

// Gregorian computus.
QDate easterSunday(int year);
// Easter Sunday minus 47 days.
QDate mardiGrasDay(int year);
// The fourth Thursday of November.
QDate thanksgivingDay(int year);
// The eight days from the first day of Hanukkah; a never-matching window in 1900 for years
// without data.
HolidayWindow hanukkahWindow(int year);

} // namespace lumivra
