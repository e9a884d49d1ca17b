/*
 * Checks the English daily tips of each audience and the date arithmetic that picks one tip per
 * day. kAudiences fixes the expected tip count and title of every audience, and each test loops
 * over it, so a change in a tip count must be made in that table too. Text tests use the shared
 * normalizedText and isCleanText helpers, while schedule tests feed fixed dates to
 * dailyTipDayNumber and dailyTipPosition.
 */
#include "TextChecks.h"

#include "features/shared/daily_tips/content/DailyTipSchedule.h"
#include "features/shared/daily_tips/content/DailyTipsContent.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using lumivra::DailyTipsAudience;
using lumivra::testing::isCleanText;
using lumivra::testing::normalizedText;

namespace {

// Each row gives an audience's English tip count and the exact title dailyTipsTitle must return;
// the title also labels failures through SCOPED_TRACE.
struct AudienceCase {
    DailyTipsAudience audience;
    qsizetype count;
    const char *title;
};

const AudienceCase kAudiences[] = {
    {DailyTipsAudience::agent, 365, "Vey Ambassador Daily"},
    {DailyTipsAudience::teacher, 364, "Growth Mindset"},
    {DailyTipsAudience::parent, 364, "Parenting Daily"},
};

QString tipText(const char *tip)
{
    return QString::fromUtf8(tip);
}

} // namespace

TEST(DailyTipsContent, EachAudienceHasOneCleanTipPerDayInEnglish)
{
    // One or two sentences: the text ends a sentence, and is neither a stub nor an essay.
    const QRegularExpression endsSentence(QStringLiteral(R"([.!?]["”’)]?$)"));
    for (const AudienceCase &c : kAudiences) {
        SCOPED_TRACE(c.title);
        const auto tips = lumivra::dailyTips(c.audience, u"en");
        // ASSERT returns from the whole test on a wrong count, so the audiences after it go
        // unchecked.
        ASSERT_EQ(static_cast<qsizetype>(tips.size()), c.count);
        EXPECT_STREQ(lumivra::dailyTipsTitle(c.audience), c.title);
        for (const char *tip : tips) {
            ASSERT_NE(tip, nullptr);
            const QString text = tipText(tip);
            EXPECT_TRUE(isCleanText(text)) << tip;
            EXPECT_TRUE(endsSentence.match(text).hasMatch()) << tip;
            EXPECT_GE(text.size(), 30) << tip;
            EXPECT_LE(text.size(), 260) << tip;
        }
    }
}

TEST(DailyTipsContent, NoTipRepeatsAcrossAllAudiences)
{
    // Both sets span all audiences: one catches identical texts, the other texts equal after
    // normalizing, e.g. "Breathe first." and "breathe, first!" both become "breathe first".
    QSet<QString> exact;
    QSet<QString> loose;
    for (const AudienceCase &c : kAudiences) {
        for (const char *tip : lumivra::dailyTips(c.audience, u"en")) {
            const QString text = tipText(tip);
            EXPECT_FALSE(exact.contains(text)) << "repeated: " << tip;
            EXPECT_FALSE(loose.contains(normalizedText(text))) << "repeated up to case/punctuation: " << tip;
            exact.insert(text);
            loose.insert(normalizedText(text));
        }
    }
}

TEST(DailyTipsContent, LanguagesWithoutTheirOwnTipsFallBackToEnglish)
{
    for (const AudienceCase &c : kAudiences) {
        const auto english = lumivra::dailyTips(c.audience, u"en");
        for (const QStringView code : {u"xx", u"", u"EN"}) {
            const auto tips = lumivra::dailyTips(c.audience, code);
            // Equal data() pointers require the fallback to return the English storage itself;
            // "EN" falling back shows codes are matched case-sensitively.
            EXPECT_EQ(tips.data(), english.data()) << c.title << " in " << code.toString().toStdString();
            EXPECT_EQ(tips.size(), english.size());
        }
    }
}

TEST(DailyTipsContent, RouteParameterChoosesTheAudience)
{
    // Only exact lower-case "parent" and "teacher" choose their audience; "Parent", the empty
    // string and all else give agent.
    EXPECT_EQ(lumivra::dailyTipsAudienceForRoute(u"parent"), DailyTipsAudience::parent);
    EXPECT_EQ(lumivra::dailyTipsAudienceForRoute(u"teacher"), DailyTipsAudience::teacher);
    for (const QStringView other : {u"agent", u"school", u"Parent", u""}) {
        EXPECT_EQ(lumivra::dailyTipsAudienceForRoute(other), DailyTipsAudience::agent) << other.toString().toStdString();
    }
}

TEST(DailyTipSchedule, DayOfYearPicksTheTipAndClampsToTheLastOne)
{
    struct Case {
        QDate date;
        int dayNumber;
        qsizetype positionOf364;
        qsizetype positionOf365;
    };
    // Day numbers start at 0 on 1 January and positions clamp to count minus one: with 364 tips,
    // 31 December 2026 is day 364 and lands on 363.
    const Case cases[] = {
        {QDate(2026, 1, 1), 0, 0, 0},
        {QDate(2026, 1, 2), 1, 1, 1},
        {QDate(2026, 3, 1), 59, 59, 59},
        {QDate(2024, 3, 1), 60, 60, 60},        // leap year: 29 February came first
        {QDate(2026, 12, 30), 363, 363, 363},
        {QDate(2026, 12, 31), 364, 363, 364},   // last tip for everyone
        {QDate(2024, 12, 31), 365, 363, 364},   // leap year: day 365 stays on the last tip
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(lumivra::dailyTipDayNumber(c.date), c.dayNumber);
        EXPECT_EQ(lumivra::dailyTipPosition(c.date, 364), c.positionOf364);
        EXPECT_EQ(lumivra::dailyTipPosition(c.date, 365), c.positionOf365);
    }
    // A count of 0 or 1 gives position 0 for any date.
    EXPECT_EQ(lumivra::dailyTipPosition(QDate(2026, 6, 1), 0), 0);
    EXPECT_EQ(lumivra::dailyTipPosition(QDate(2026, 6, 1), 1), 0);
}

TEST(DailyTipSchedule, TodaysPositionFollowsTheLocalCalendarDate)
{
    for (const AudienceCase &c : kAudiences) {
        const QDate before = QDate::currentDate();
        const auto position = lumivra::todaysDailyTipPosition(c.audience, u"zu");
        const QDate after = QDate::currentDate(); // the test may straddle midnight
        EXPECT_TRUE(position == lumivra::dailyTipPosition(before, c.count)
                    || position == lumivra::dailyTipPosition(after, c.count))
            << c.title;
    }
}
