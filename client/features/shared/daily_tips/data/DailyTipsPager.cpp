/*
 * Keeps the tip pager's position inside the list through clamped(). A negative count becomes 0,
 * and with no tips every position is 0.
 */
#include "features/shared/daily_tips/data/DailyTipsPager.h"

#include "features/shared/daily_tips/content/DailyTipSchedule.h"

#include <algorithm>

namespace lumivra {

// m_count is declared before m_position, so today's position is computed against the
// already-clamped count.
DailyTipsPager::DailyTipsPager(qsizetype tipCount, QDate today)
    : m_count(std::max<qsizetype>(tipCount, 0)), m_position(dailyTipPosition(today, m_count))
{
}

void DailyTipsPager::setPosition(qsizetype position) { m_position = clamped(position); }

qsizetype DailyTipsPager::todayPosition(QDate today) const { return dailyTipPosition(today, m_count); }

qsizetype DailyTipsPager::clamped(qsizetype position) const
{
    return std::clamp<qsizetype>(position, 0, lastPosition());
}

} // namespace lumivra
