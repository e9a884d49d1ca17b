/*
 * Tests the daily tips feature: the pager model that maps a date to a tip position and clamps
 * moves, the long date text in each language, and that every tip's text fits its card. It also
 * drives the screen's buttons, swipes and back-to-today control through Qt events, with today's
 * date injected as a function.
 */
#include "features/shared/daily_tips/DailyTipsScreen.h"
#include "features/shared/daily_tips/TipPager.h"
#include "features/shared/daily_tips/content/DailyTipDates.h"
#include "features/shared/daily_tips/content/DailyTipsContent.h"
#include "features/shared/daily_tips/data/DailyTipsPager.h"

#include "core/i18n/LocaleNotifier.h"
#include "support/ClientFixture.h"

#include "CoroSync.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace lumivra;
using namespace lumivra::testing;

// Where the pager opens and what it offers there, for lists of 364 tips (parents, teachers)
// and 365 (agents).
TEST(DailyTipsPager, OpensOnTodaysTipAcrossTheYear)
{
    // Each row gives a date, the tip count of the list, the expected position, and whether moving
    // back or forward is allowed there.
    struct Case {
        const char *name;
        QDate today;
        qsizetype tipCount;
        qsizetype position;
        bool canGoBack;
        bool canGoForward;
    };
    // Each expected position is the date's day of the year minus one, held at the last tip. 14
    // December 2026 is day 348, so 347; 29 February 2028 is day 60, so 59; 31 December 2026 is day
    // 365, past 364 tips, so 363.
    const Case cases[] = {
        {"1 January", QDate(2026, 1, 1), 364, 0, false, true},
        {"1 January, agents", QDate(2026, 1, 1), 365, 0, false, true},
        {"an ordinary day", QDate(2026, 12, 14), 365, 347, true, true},
        {"28 February of a leap year", QDate(2028, 2, 28), 364, 58, true, true},
        {"leap day", QDate(2028, 2, 29), 364, 59, true, true},
        {"1 March after a leap day", QDate(2028, 3, 1), 364, 60, true, true},
        {"1 March of an ordinary year", QDate(2027, 3, 1), 364, 59, true, true},
        {"30 December of an ordinary year", QDate(2026, 12, 30), 364, 363, true, false},
        {"31 December of an ordinary year, 364 tips", QDate(2026, 12, 31), 364, 363, true, false},
        {"31 December of an ordinary year, agents", QDate(2026, 12, 31), 365, 364, true, false},
        {"31 December of a leap year (day 365), 364 tips", QDate(2028, 12, 31), 364, 363, true, false},
        {"31 December of a leap year (day 365), agents", QDate(2028, 12, 31), 365, 364, true, false},
        {"30 December of a leap year, agents", QDate(2028, 12, 30), 365, 364, true, false},
        {"one tip only", QDate(2026, 6, 1), 1, 0, false, false},
        {"no tips", QDate(2026, 6, 1), 0, 0, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DailyTipsPager pager(c.tipCount, c.today);
        EXPECT_EQ(pager.position(), c.position);
        EXPECT_EQ(pager.todayPosition(c.today), c.position);
        // The day label counts from one, so position 347 reads as day 348.
        EXPECT_EQ(DailyTipsPager::dayLabel(pager.position()), c.position + 1);
        EXPECT_EQ(pager.canGoBack(), c.canGoBack);
        EXPECT_EQ(pager.canGoForward(), c.canGoForward);
        // Because the pager opened on today's own tip, back-to-today is expected hidden in every
        // row.
        EXPECT_FALSE(pager.showsBackToToday(c.today));
    }
}

TEST(DailyTipsPager, BackToTodayShowsAwayFromTodayAndFollowsTheCalendar)
{
    DailyTipsPager pager(364, QDate(2026, 12, 14));
    ASSERT_EQ(pager.position(), 347);
    EXPECT_EQ(pager.previousTarget(), 346);
    EXPECT_EQ(pager.nextTarget(), 348);

    // One step ahead of today's 347 makes back-to-today show.
    pager.setPosition(348);
    EXPECT_TRUE(pager.showsBackToToday(QDate(2026, 12, 14)));
    // The day turned while the pager stayed open: the tip shown is now today's.
    EXPECT_FALSE(pager.showsBackToToday(QDate(2026, 12, 15)));
    EXPECT_EQ(pager.todayPosition(QDate(2026, 12, 15)), 348);

    pager.setPosition(347);
    EXPECT_FALSE(pager.showsBackToToday(QDate(2026, 12, 14)));

    // Targets and reported positions stay inside the list.
    pager.setPosition(5000);
    // 5000 is held at 363, the last of 364 tips, and the next target cannot pass it; likewise -3
    // is held at 0, and so is the previous target.
    EXPECT_EQ(pager.position(), 363);
    EXPECT_EQ(pager.nextTarget(), 363);
    pager.setPosition(-3);
    EXPECT_EQ(pager.position(), 0);
    EXPECT_EQ(pager.previousTarget(), 0);
    // New Year's Eve to New Year's Day: today's tip goes back to the first.
    EXPECT_EQ(pager.todayPosition(QDate(2027, 1, 1)), 0);
    // The position is 0 after the -3 move, which matches the tip for 1 January, so back-to-today
    // stays hidden.
    EXPECT_FALSE(pager.showsBackToToday(QDate(2027, 1, 1)));
}

TEST(DailyTipDates, LongDateInEachLanguage)
{
    struct Case {
        QDate date;
        const char *language;
        const char *text;
    };
    // The "xx" row expects an unknown language to get the English form.
    const Case cases[] = {
        {QDate(2026, 12, 14), "en", "Monday, December 14, 2026"},
        {QDate(2026, 1, 1), "es", "jueves, 1 de enero de 2026"},
        {QDate(2028, 2, 29), "af", "Dinsdag 29 Februarie 2028"},
        {QDate(2026, 12, 14), "zu", "uMsombuluko, 14 Disemba 2026"},
        {QDate(2028, 2, 29), "zu", "uLwesibili, 29 Februwari 2028"},
        {QDate(2026, 12, 14), "st", "Mantaha, 14 Tshitwe 2026"},
        {QDate(2026, 1, 1), "st", "Labone, 1 Pherekgong 2026"},
        {QDate(2028, 12, 31), "st", "Sontaha, 31 Tshitwe 2028"},
        {QDate(2026, 12, 14), "xx", "Monday, December 14, 2026"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(dailyTipLongDate(c.date, QString::fromLatin1(c.language)), QString::fromUtf8(c.text)) << c.language;
    }
    // An invalid date gives an empty string.
    EXPECT_EQ(dailyTipLongDate(QDate(), u"en"), QString());
}

// Every tip of every language fits its card at the largest card size, the text shrinking
// from 22 pixels when a long translation needs the room.
TEST(DailyTipsCards, EveryTipFitsItsCard)
{
    // The card and its text area are taken at a 420 by 600 pager, and the test stops if the text
    // area is 300 pixels tall or less.
    const QRect card = TipPager::cardRect(QSize(420, 600));
    const QRect area = TipPager::textRect(card);
    ASSERT_GT(area.height(), 300);
    QFont font;
    for (const char *language : {"en", "es", "af", "zu", "st"}) {
        int smallest = TipPager::kTextSize;
        for (const DailyTipsAudience audience :
             {DailyTipsAudience::agent, DailyTipsAudience::teacher, DailyTipsAudience::parent}) {
            for (const char *tip : dailyTips(audience, QString::fromLatin1(language))) {
                const QString text = QString::fromUtf8(tip);
                // tipTextSize picks the pixel size. The test then measures the tip bold, centred
                // and word-wrapped at that size, in a box the size of the area, and expects both
                // width and height to fit.
                const int size = TipPager::tipTextSize(text, area.size(), font);
                QFont sized = font;
                sized.setPixelSize(size);
                sized.setBold(true);
                const QRect needed = QFontMetrics(sized).boundingRect(QRect(QPoint(0, 0), area.size()),
                                                                       Qt::AlignCenter | Qt::TextWordWrap, text);
                EXPECT_LE(needed.height(), area.height()) << language << ": " << tip;
                EXPECT_LE(needed.width(), area.width()) << language << ": " << tip;
                smallest = std::min(smallest, size);
            }
        }
        // The smallest size found across all three audiences in a language must stay at 16 pixels
        // or more.
        EXPECT_GE(smallest, 16) << language << " needs text this small on some card";
    }
}

class DailyTipsScreenTest : public ClientFixture {
protected:
    // Nothing answers there: these screens read only built-in content.
    void SetUp() override
    {
        ClientFixture::SetUp();
        connectTo(QStringLiteral("http://127.0.0.1:9"));
    }

    // Waits up to 3 s for the page animation to end, then one fade duration plus 50 ms, so the
    // fade has finished before positions and buttons are read.
    static void settle(const DailyTipsScreen &screen)
    {
        ASSERT_TRUE(waitUntil([&] { return !screen.pager()->isAnimating(); }, 3000));
        QTest::qWait(DailyTipsScreen::kFadeDurationMs + 50);
    }

    // Presses at `from`, moves to `to` with the button held, and lets go there.
    static void drag(QWidget *widget, QPoint from, QPoint to)
    {
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        // The move event is built by hand so that it reports the left button as held between the
        // press and the release.
        QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    }
};

TEST_F(DailyTipsScreenTest, OnFirstJanuaryTheFirstTipShowsWithNothingToGoBackTo)
{
    // The third argument supplies today's date, here 1 January 2026, a Thursday, so the screen
    // opens on tip 0.
    DailyTipsScreen screen(DailyTipsAudience::parent, nullptr, [] { return QDate(2026, 1, 1); });
    screen.resize(800, 800);
    screen.show();
    EXPECT_EQ(screen.position(), 0);
    EXPECT_EQ(screen.pager()->currentPage(), 0);
    EXPECT_FALSE(screen.previousButton()->isEnabled());
    EXPECT_TRUE(screen.nextButton()->isEnabled());
    EXPECT_FALSE(screen.backToTodayShown());
    EXPECT_FALSE(screen.backToTodayButton()->isEnabled());
    EXPECT_EQ(screen.dateLabel()->text(), QStringLiteral("Thursday, January 1, 2026"));
}

TEST_F(DailyTipsScreenTest, AwayFromTodayBackToTodayShowsAndReturns)
{
    DailyTipsScreen screen(DailyTipsAudience::teacher, nullptr, [] { return QDate(2026, 12, 14); });
    screen.resize(800, 800);
    screen.show();
    ASSERT_EQ(screen.position(), 347);
    EXPECT_FALSE(screen.backToTodayShown());

    QTest::mouseClick(screen.nextButton(), Qt::LeftButton);
    settle(screen);
    EXPECT_EQ(screen.position(), 348);
    EXPECT_TRUE(screen.backToTodayShown());
    EXPECT_TRUE(screen.backToTodayButton()->isEnabled());

    QTest::mouseClick(screen.previousButton(), Qt::LeftButton);
    settle(screen);
    // Two steps back from 348 land on 346, one before today, so back-to-today still shows.
    QTest::mouseClick(screen.previousButton(), Qt::LeftButton);
    settle(screen);
    EXPECT_EQ(screen.position(), 346);
    EXPECT_TRUE(screen.backToTodayShown());

    // Back-to-today returns to 347 and hides the control.
    QTest::mouseClick(screen.backToTodayButton(), Qt::LeftButton);
    settle(screen);
    EXPECT_EQ(screen.position(), 347);
    EXPECT_FALSE(screen.backToTodayShown());
    // Hidden, it takes no presses.
    QTest::mouseClick(screen.backToTodayButton(), Qt::LeftButton);
    settle(screen);
    EXPECT_EQ(screen.position(), 347);
}

TEST_F(DailyTipsScreenTest, ASwipeTurnsOnePageAndTheLastTipHasNoNext)
{
    DailyTipsScreen screen(DailyTipsAudience::agent, nullptr, [] { return QDate(2028, 12, 31); });
    screen.resize(800, 800);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    EXPECT_EQ(screen.position(), 364); // leap year: day 365 is the agents' last tip
    EXPECT_FALSE(screen.nextButton()->isEnabled());
    EXPECT_TRUE(screen.previousButton()->isEnabled());

    // Drag to the right by half the pager: the previous tip.
    TipPager *pager = screen.pager();
    // The drag starts a quarter of the way across and ends three quarters across, half the pager's
    // width to the right, which turns to the previous tip, 363.
    const QPoint start(pager->width() / 4, pager->height() / 2);
    const QPoint end(start.x() + pager->width() / 2, start.y());
    drag(pager, start, end);
    settle(screen);
    EXPECT_EQ(screen.position(), 363);
    EXPECT_TRUE(screen.backToTodayShown());
    EXPECT_TRUE(screen.nextButton()->isEnabled());

    // A short drag springs back.
    const QPoint nudge(start.x() - pager->width() / 10, start.y());
    // The nudge is a tenth of the width to the left, too short to turn a page, so the position
    // stays 363.
    drag(pager, start, nudge);
    settle(screen);
    EXPECT_EQ(screen.position(), 363);
}

TEST_F(DailyTipsScreenTest, TipsAndDateFollowTheLanguageWhileTheTitleStays)
{
    // The locale is set before the screen is built, so the screen is built in Sesotho; 364 pages
    // is the size of the parents' list.
    runSync(localeProvider().setLocale(QStringLiteral("st")));
    DailyTipsScreen screen(DailyTipsAudience::parent, nullptr, [] { return QDate(2026, 12, 14); });
    EXPECT_EQ(screen.dateLabel()->text(), QStringLiteral("Mantaha, 14 Tshitwe 2026"));
    EXPECT_EQ(screen.pager()->pageCount(), 364);
    const auto *title = screen.findChild<QLabel *>(QStringLiteral("appBarTitle"));
    ASSERT_NE(title, nullptr);
    // The title and the back-to-today text are expected in English under "st".
    EXPECT_EQ(title->text(), QStringLiteral("Parenting Daily"));
    EXPECT_EQ(screen.backToTodayButton()->text(), QStringLiteral("BACK TO TODAY"));
}
