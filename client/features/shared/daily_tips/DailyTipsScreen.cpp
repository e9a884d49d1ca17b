/*
 * Builds the tip-of-the-day screen for one audience: a date label, the TipPager between two arrow
 * buttons, and a fading "BACK TO TODAY" button. DailyTipsPager holds the logical position. Arrow
 * and back presses only start a pager animation. The pager reports each change of its nearest page
 * through currentPageChanged, which updates the state, and refresh() then re-enables the arrows
 * and fades the back button.
 */
#include "features/shared/daily_tips/DailyTipsScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "features/shared/daily_tips/TipPager.h"
#include "features/shared/daily_tips/content/DailyTipDates.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Copies the audience's UTF-8 tips into QStrings from the same dailyTips list whose size seeds
// m_state, so the pager's page count and the state's count agree.
QStringList tipTexts(DailyTipsAudience audience, const QString &languageCode)
{
    QStringList texts;
    for (const char *tip : dailyTips(audience, languageCode)) {
        texts.append(QString::fromUtf8(tip));
    }
    return texts;
}

QToolButton *arrowButton(const QString &icon, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(widgets::materialIcon(icon, QColor(theme_colors::brand), 32));
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// m_clock is declared before m_state, so it is already set when this->today() runs in m_state's
// initializer.
DailyTipsScreen::DailyTipsScreen(DailyTipsAudience audience, QWidget *parent, Clock today)
    : QWidget(parent), m_clock(std::move(today)),
      m_state(static_cast<qsizetype>(dailyTips(audience, localeProvider().languageCode()).size()), this->today())
{
    setObjectName(QStringLiteral("DailyTipsScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(themeStyle(QStringLiteral("#DailyTipsScreen { background: {surfacePale}; }"
                                            " #DailyTipsScreen #appBar { background: {surfacePale}; border: none; }"
                                            " #DailyTipsScreen #appBarTitle { color: {headingSoft}; }")));
    const QString language = localeProvider().languageCode();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, theme_space::inset);
    layout->setSpacing(0);
    // The titles read the same in every language.
    layout->addWidget(account_ui::appBar(this, QString::fromUtf8(dailyTipsTitle(audience))));

    m_date = new QLabel(dailyTipLongDate(this->today(), language), this);
    m_date->setObjectName(QStringLiteral("tipDate"));
    m_date->setAlignment(Qt::AlignCenter);
    m_date->setWordWrap(true);
    m_date->setStyleSheet(themeStyle(QStringLiteral("color: {muted}; font-weight: 700; font-size: 13px;")));
    layout->addSpacing(theme_space::gap);
    layout->addWidget(m_date);

    auto *row = new QHBoxLayout();
    row->setContentsMargins(theme_space::gap, 0, theme_space::gap, 0);
    m_previous = arrowButton(QStringLiteral("chevron_left"), QStringLiteral("previousTip"), this);
    m_pager = new TipPager(tipTexts(audience, language), m_state.position(), this);
    m_next = arrowButton(QStringLiteral("chevron_right"), QStringLiteral("nextTip"), this);
    row->addWidget(m_previous, 0, Qt::AlignVCenter);
    row->addWidget(m_pager, 1);
    row->addWidget(m_next, 0, Qt::AlignVCenter);
    layout->addLayout(row, 1);

    m_backToToday = new QPushButton(QStringLiteral("BACK TO TODAY"), this); // the same in every language
    m_backToToday->setObjectName(QStringLiteral("backToToday"));
    account_ui::styleOutlined(m_backToToday);
    // The button starts fully transparent to match m_backShown being false; the state opens on
    // today's position, so refresh() leaves it hidden at first.
    m_backOpacity = new QGraphicsOpacityEffect(m_backToToday);
    m_backOpacity->setOpacity(0.0);
    m_backToToday->setGraphicsEffect(m_backOpacity);
    m_backFade = new QPropertyAnimation(m_backOpacity, "opacity", this);
    m_backFade->setDuration(kFadeDurationMs);
    layout->addWidget(m_backToToday, 0, Qt::AlignHCenter);

    // Targets come from the state's position, which changes when the slide passes the midpoint, so
    // a second press mid-animation aims one page beyond the page nearest at that moment.
    connect(m_previous, &QToolButton::clicked, this,
            [this] { m_pager->animateTo(m_state.previousTarget(), kArrowDurationMs); });
    connect(m_next, &QToolButton::clicked, this,
            [this] { m_pager->animateTo(m_state.nextTarget(), kArrowDurationMs); });
    connect(m_backToToday, &QPushButton::clicked, this, [this] { backToToday(); });
    connect(m_pager, &TipPager::currentPageChanged, this, [this](qsizetype page) { pageChanged(page); });
    refresh();
}

// An empty Clock falls back to the system date; it is re-read on every refresh, so today's
// position follows a calendar day turning while the screen is open.
QDate DailyTipsScreen::today() const { return m_clock ? m_clock() : QDate::currentDate(); }

void DailyTipsScreen::pageChanged(qsizetype page)
{
    m_state.setPosition(page);
    refresh();
}

void DailyTipsScreen::backToToday()
{
    // Ignores presses while the button is hidden or fading out, the same flag refresh() bases its
    // enabled state on.
    if (!m_backShown) {
        return;
    }
    m_pager->animateTo(m_state.todayPosition(today()), kBackToTodayDurationMs);
}

void DailyTipsScreen::refresh()
{
    m_previous->setEnabled(m_state.canGoBack());
    m_next->setEnabled(m_state.canGoForward());
    const bool show = m_state.showsBackToToday(today());
    m_backToToday->setEnabled(show);
    // Only a change of visibility restarts the fade, and it starts from the current opacity. If a
    // fade-in is at 0.5 and the user returns to today's tip, it animates from 0.5 to 0.0 over the
    // full kFadeDurationMs.
    if (show == m_backShown) {
        return;
    }
    m_backShown = show;
    m_backFade->stop();
    m_backFade->setStartValue(m_backOpacity->opacity());
    m_backFade->setEndValue(show ? 1.0 : 0.0);
    m_backFade->start();
}

} // namespace lumivra
