#include "features/shared/daily_tips/content/DailyTipSchedule.h"

#include <algorithm>

namespace lumivra {

// Counted in calendar days rather than elapsed hours, so a daylight-saving change never shows
// yesterday's tip for an hour after midnight.
int dailyTipDayNumber(QDate today)
{
    return today.isValid() ? today.dayOfYear() - 1 : 0;
}

qsizetype dailyTipPosition(QDate today, qsizetype tipCount)
{
    if (tipCount <= 0) {
        return 0;
    }
    return std::clamp<qsizetype>(dailyTipDayNumber(today), 0, tipCount - 1);
}

qsizetype todaysDailyTipPosition(DailyTipsAudience audience, QStringView languageCode)
{
    const auto tips = dailyTips(audience, languageCode);
    return dailyTipPosition(QDate::currentDate(), static_cast<qsizetype>(tips.size()));
}

} // namespace lumivra
