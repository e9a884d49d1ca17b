#pragma once

#include "features/shared/daily_tips/content/DailyTipsContent.h"
#include "features/shared/daily_tips/data/DailyTipsPager.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QToolButton;

namespace lumivra {

class TipPager;

// The tip of the day for parents, teachers or agents: today's long date, a pager over every tip
// of the audience opened on today's, arrows either side and "BACK TO TODAY".
class DailyTipsScreen final : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDate()>;
    // `today` gives the local calendar date (the system's when empty).
    explicit DailyTipsScreen(DailyTipsAudience audience, QWidget *parent = nullptr, Clock today = {});

    [[nodiscard]] qsizetype position() const { return m_state.position(); }
    [[nodiscard]] TipPager *pager() const { return m_pager; }
    [[nodiscard]] QToolButton *previousButton() const { return m_previous; }
    [[nodiscard]] QToolButton *nextButton() const { return m_next; }
    [[nodiscard]] QPushButton *backToTodayButton() const { return m_backToToday; }
    [[nodiscard]] QLabel *dateLabel() const { return m_date; }
    // Whether "BACK TO TODAY" shows (and so takes presses).
    [[nodiscard]] bool backToTodayShown() const { return m_backShown; }

    static constexpr int kArrowDurationMs = 300;
    static constexpr int kBackToTodayDurationMs = 400;
    static constexpr int kFadeDurationMs = 200;

private:
    void pageChanged(qsizetype page);
    void refresh();
    void backToToday();
    [[nodiscard]] QDate today() const;

    Clock m_clock;
    DailyTipsPager m_state;
    QLabel *m_date;
    TipPager *m_pager;
    QToolButton *m_previous;
    QToolButton *m_next;
    QPushButton *m_backToToday;
    QGraphicsOpacityEffect *m_backOpacity;
    QPropertyAnimation *m_backFade;
    bool m_backShown = false;
};

} // namespace lumivra
