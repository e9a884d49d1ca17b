#pragma once

#include <QDate>
#include <QtGlobal>

namespace lumivra {

// Where the tip-of-the-day pager stands in a list of tips: the shown position, and today's
// position (which moves on when the calendar day turns while the pager is open).
class DailyTipsPager final {
public:
    DailyTipsPager(qsizetype tipCount, QDate today);

    [[nodiscard]] qsizetype tipCount() const { return m_count; }
    [[nodiscard]] qsizetype lastPosition() const { return m_count > 0 ? m_count - 1 : 0; }
    [[nodiscard]] qsizetype position() const { return m_position; }
    // The pager's own report of the page it shows (swipe or animation); clamped to the list.
    void setPosition(qsizetype position);

    [[nodiscard]] bool canGoBack() const { return m_position > 0; }
    [[nodiscard]] bool canGoForward() const { return m_position < lastPosition(); }
    [[nodiscard]] qsizetype previousTarget() const { return clamped(m_position - 1); }
    [[nodiscard]] qsizetype nextTarget() const { return clamped(m_position + 1); }

    // Today's position on `today`: the day of the year, kept on the last tip past the list's end.
    [[nodiscard]] qsizetype todayPosition(QDate today) const;
    // "BACK TO TODAY" shows only while another tip than today's is shown.
    [[nodiscard]] bool showsBackToToday(QDate today) const { return m_position != todayPosition(today); }

    // The "Day N" label of a position: counted from 1.
    [[nodiscard]] static qsizetype dayLabel(qsizetype position) { return position + 1; }

private:
    [[nodiscard]] qsizetype clamped(qsizetype position) const;

    qsizetype m_count;
    qsizetype m_position;
};

} // namespace lumivra
