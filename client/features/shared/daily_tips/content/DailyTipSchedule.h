#pragma once

#include "features/shared/daily_tips/content/DailyTipsContent.h"

#include <QDate>

namespace lumivra {

// Days since 1 January of `today`'s year: 0 on 1 January, 365 on 31 December of a leap year.
int dailyTipDayNumber(QDate today);

// The tip shown on `today` in a list of `tipCount` tips. Days past the end of the list keep the
// last tip (no wrap-around); an empty list gives 0.
qsizetype dailyTipPosition(QDate today, qsizetype tipCount);

// Today's position (local calendar date) in the audience's list for `languageCode`.
qsizetype todaysDailyTipPosition(DailyTipsAudience audience, QStringView languageCode);

} // namespace lumivra
