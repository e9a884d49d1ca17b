/*
 * Exercises the student home screen: the lesson tiles with their tier gating and column layout,
 * the status badge with its plan, XP and reasons sections, the feature cards, the settings button,
 * translation, and the routed home's one-time tour. The show helper builds a home for a given
 * tier, size and XP and shows it at once. Tests that check navigation first route to the student
 * home so the router has a starting location. Beliefs come from the fixture's fake server through
 * the beliefs provider, and each test sets beliefsAnswer before signing in. Gate dialogs are found
 * among the open dialogs and closed between cases.
 */
#include "StudentHomeFixture.h"

#include "core/widgets/shell/StudentNavShell.h"
#include "features/student/beliefs/data/BeliefsProviders.h"
#include "features/student/home/BeliefsSection.h"
#include "features/student/home/HomeFeatureCard.h"
#include "features/student/home/LessonGrid.h"
#include "features/student/home/LessonTile.h"
#include "features/student/home/StudentHomeScreen.h"
#include "features/student/home/StudentStatusBadge.h"
#include "features/student/home/TierSection.h"
#include "features/student/home/XpInfoDialog.h"
#include "features/student/home/XpRule.h"
#include "features/student/home/XpSection.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/util/PreferenceStore.h"
#include "core/widgets/tutorial/PortalTutorialTrigger.h"
#include "core/widgets/tutorial/TutorialDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QUrlQuery>
#include <QVariantAnimation>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

class StudentHome : public StudentHomeFixture {
protected:
    // Returns ownership, so the home is destroyed when the test's pointer goes out of scope. The
    // default of 1000 by 800 is wide, which gives three columns according to the cases below.
    std::unique_ptr<StudentHomeScreen> show(SubscriptionTier tier, QSize size = {1000, 800}, int xp = 0)
    {
        auto home = std::make_unique<StudentHomeScreen>(student(tier, xp));
        home->resize(size);
        home->show();
        return home;
    }
};

// Three beliefs, newest first, with two, zero and three reasons. The badge should show 3 entries,
// not the 5 reasons.
const char *const kThreeBeliefs = R"([
    {"id":"b1","title":"I can do maths","created_at":"2026-12-01T10:00:00Z","belief_reasons":[{"id":"r1"},{"id":"r2"}]},
    {"id":"b2","title":"I am a reader","created_at":"2026-11-01T10:00:00Z","belief_reasons":[]},
    {"id":"b3","title":"I finish things","created_at":"2026-10-01T10:00:00Z","belief_reasons":[{"id":"r3"},{"id":"r4"},{"id":"r5"}]}
])";

} // namespace

TEST_F(StudentHome, FreeStudentSeesAllNineTilesAndLockedOnesAskTheGate)
{
    ASSERT_TRUE(openStudentHomeRoute());
    auto home = show(SubscriptionTier::Free);
    QStringList ids;
    for (LessonTile *tile : home->lessonGrid()->tiles()) {
        ids.append(tile->lesson().id);
        // Locked tiles are still shown; locking only changes what a tap does.
        EXPECT_TRUE(tile->isVisible());
    }
    EXPECT_EQ(ids, (QStringList{"beliefs", "brain_and_mind", "phonics", "reading", "reading_and_conceptualizing",
                                "understanding_strategy", "virtual_reading", "how_to_revise",
                                "how_to_learn_anything"}));

    // A free student cannot open phonics. The tap shows a gate naming the tier needed and the
    // lesson's own description, and the route stays on the home.
    home->tileFor(QStringLiteral("phonics"))->tap();
    ASSERT_TRUE(settle());
    const auto gates = openDialogsOf<TierGateDialog>();
    ASSERT_EQ(gates.size(), 1);
    EXPECT_EQ(gates.first()->titleText(), QStringLiteral("Phonics needs Bronze"));
    EXPECT_EQ(gates.first()->descriptionText(), lessonDescriptionFor(QStringLiteral("phonics"), QStringLiteral("en")));
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/student"));
    closeDialogs();

    // Beliefs is open to the free tier, so the tap routes straight to its lesson page.
    home->tileFor(QStringLiteral("beliefs"))->tap();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(openDialogsOf<TierGateDialog>().isEmpty());
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/student/lessons/beliefs"));
}

TEST_F(StudentHome, LessonsAtOrBelowTheTierOpenWithoutAsking)
{
    struct Case {
        SubscriptionTier tier;
        const char *lesson;
        bool opens;
    };
    // Silver with virtual_reading is the only case that stays gated; in each of the others the
    // lesson is at or below the tier.
    const Case cases[] = {
        {SubscriptionTier::Bronze, "reading", true},
        {SubscriptionTier::Silver, "virtual_reading", false},
        {SubscriptionTier::Gold, "how_to_learn_anything", true},
        {SubscriptionTier::Platinum, "phonics", true},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(openStudentHomeRoute());
        auto home = show(c.tier);
        home->tileFor(QString::fromLatin1(c.lesson))->tap();
        ASSERT_TRUE(settle());
        // The expected location joins the prefix and the lesson key, for example
        // /student/lessons/reading for the bronze case.
        EXPECT_EQ(routerProvider().currentLocation(),
                  c.opens ? QStringLiteral("/student/lessons/") + c.lesson : QStringLiteral("/student"))
            << c.lesson;
        EXPECT_EQ(openDialogsOf<TierGateDialog>().isEmpty(), c.opens) << c.lesson;
        closeDialogs();
    }
}

TEST_F(StudentHome, ColumnsFollowTheWindow)
{
    struct Case {
        QSize window;
        int columns;
    };
    // The cases sit on the boundaries: a width of 1200 against 1199, and 840 against 839 in
    // portrait.
    const Case cases[] = {
        {{1200, 800}, 4},  // at least 1200 wide
        {{1199, 800}, 3},  // the shell is wide
        {{1000, 800}, 3},  // wider than tall
        {{840, 1000}, 3},  // wide from 840 even in portrait
        {{839, 1000}, 2},  // narrow portrait
        {{800, 1000}, 2},
        {{1300, 2000}, 4}, // tall but 1300 wide
    };
    for (const Case &c : cases) {
        // columnsFor depends only on the size, so it is checked without building a screen.
        EXPECT_EQ(LessonGrid::columnsFor(QSizeF(c.window)), c.columns) << c.window.width() << "x" << c.window.height();
    }

    // The screen itself: tiles 12 apart, 1.1 times as wide as high.
    for (const Case &c : {Case{{1200, 800}, 4}, Case{{1000, 800}, 3}, Case{{600, 900}, 2}}) {
        auto home = show(SubscriptionTier::Free, c.window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(home.get()));
        LessonGrid *grid = home->lessonGrid();
        EXPECT_EQ(grid->columns(), c.columns);
        const QRect first = grid->tiles()[0]->geometry();
        const QRect second = grid->tiles()[1]->geometry();
        // The tile at the index equal to the column count is the first tile of the second row, so
        // its left edge must match the first tile's.
        const QRect below = grid->tiles()[c.columns]->geometry();
        EXPECT_NEAR(double(first.width()) / first.height(), 1.1, 0.02);
        // QRect::right() is left plus width minus one, so the gap is the next tile's left edge
        // minus this tile's right edge minus one. The tolerance of 1 allows for rounding.
        EXPECT_NEAR(second.left() - first.right() - 1, 12, 1);
        EXPECT_NEAR(below.top() - first.bottom() - 1, 12, 1);
        EXPECT_EQ(below.left(), first.left());
        EXPECT_GE(grid->height(), grid->tiles().last()->geometry().bottom()) << "the grid shows every row";
    }
}

TEST_F(StudentHome, ReasonsCountsBeliefEntriesNotReasons)
{
    beliefsAnswer = FakeResponse::json(200, kThreeBeliefs);
    signIn();
    auto home = show(SubscriptionTier::Platinum);
    BeliefsSection *reasons = home->badge()->beliefsSection();
    EXPECT_EQ(reasons->caption(), QStringLiteral("REASONS"));
    // The count arrives after the beliefs load, so it is waited for.
    ASSERT_TRUE(waitUntil([&] { return reasons->value() == QStringLiteral("3"); }));

    const auto found = std::find_if(server->requests().begin(), server->requests().end(), [](const FakeRequest &r) {
        return r.path() == QStringLiteral("/rest/v1/beliefs");
    });
    ASSERT_NE(found, server->requests().end());
    const FakeRequest &request = *found;
    const QUrlQuery query(request.query());
    // Only the reason ids are requested. The select value is compared fully decoded because it
    // contains spaces and parentheses.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("select"), QUrl::FullyDecoded),
              QStringLiteral("id, title, created_at, belief_reasons(id)"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("student_id")), QStringLiteral("eq.student-1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("order")), QStringLiteral("created_at.desc"));

    // The provider keeps the server's newest-first order and turns each reason array into a count.
    const QList<Belief> beliefs = beliefsProvider().value().data();
    ASSERT_EQ(beliefs.size(), 3);
    EXPECT_EQ(beliefs[0].reasonCount, 2);
    EXPECT_EQ(beliefs[1].reasonCount, 0);
    EXPECT_EQ(beliefs[2].title, QStringLiteral("I finish things"));
}

TEST_F(StudentHome, TheCountIsZeroWhileLoadingOrAfterAFailure)
{
    // A 500 answer leaves the provider holding an error, and the section shows 0 both before the
    // answer arrives and after it.
    beliefsAnswer = FakeResponse::json(500, R"({"message":"boom"})");
    signIn();
    auto home = show(SubscriptionTier::Free);
    BeliefsSection *reasons = home->badge()->beliefsSection();
    EXPECT_EQ(reasons->value(), QStringLiteral("0")) << "loading";
    ASSERT_TRUE(waitUntil([] { return beliefsProvider().value().hasError(); }));
    EXPECT_EQ(reasons->value(), QStringLiteral("0"));

    beliefsAnswer = FakeResponse::json(200, kThreeBeliefs);
    beliefsProvider().invalidate(); // e.g. after the journal saved a belief
    // Invalidating the provider fetches again with the new answer, and the same section updates
    // without a new screen.
    ASSERT_TRUE(waitUntil([&] { return reasons->value() == QStringLiteral("3"); }));
}

TEST_F(StudentHome, NobodySignedInMeansNoBeliefsAndNoRequest)
{
    auto home = show(SubscriptionTier::Free);
    // With no session the provider settles on empty data rather than an error, and no beliefs
    // request reaches the server.
    ASSERT_TRUE(waitUntil([] { return beliefsProvider().value().hasData(); }));
    EXPECT_TRUE(beliefsProvider().value().data().isEmpty());
    EXPECT_EQ(home->badge()->beliefsSection()->value(), QStringLiteral("0"));
    for (const FakeRequest &request : server->requests()) {
        EXPECT_NE(request.path(), QStringLiteral("/rest/v1/beliefs"));
    }
}

TEST_F(StudentHome, ReasonsOpenTheJournalOnlyForPlatinum)
{
    struct Case {
        SubscriptionTier tier;
        const char *location;
    };
    // Gold and Free both get the Platinum gate; only Platinum routes to the journal.
    const Case cases[] = {
        {SubscriptionTier::Gold, "/student"},
        {SubscriptionTier::Free, "/student"},
        {SubscriptionTier::Platinum, "/student/beliefs"},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(openStudentHomeRoute());
        auto home = show(c.tier);
        home->badge()->beliefsSection()->tap();
        ASSERT_TRUE(settle());
        EXPECT_EQ(routerProvider().currentLocation(), QString::fromLatin1(c.location));
        const auto gates = openDialogsOf<TierGateDialog>();
        if (c.tier == SubscriptionTier::Platinum) {
            EXPECT_TRUE(gates.isEmpty());
        } else {
            ASSERT_EQ(gates.size(), 1);
            EXPECT_EQ(gates.first()->titleText(), QStringLiteral("Beliefs Journal needs Platinum"));
            EXPECT_EQ(gates.first()->descriptionText(),
                      QStringLiteral("Write down your reasons to believe in yourself and watch your confidence grow "
                                     "— every entry also earns you XP."));
        }
        closeDialogs();
    }
}

TEST_F(StudentHome, BadgeShowsPlanAndXpAndTheirTapsOpenPlansAndTheXpDialog)
{
    ASSERT_TRUE(openStudentHomeRoute());
    // Silver with 135 XP, so both badge values can be read back.
    auto home = show(SubscriptionTier::Silver, {1000, 800}, 135);
    StudentStatusBadge *badge = home->badge();
    EXPECT_EQ(badge->tierSection()->caption(), QStringLiteral("PLAN"));
    EXPECT_EQ(badge->tierSection()->value(), QStringLiteral("Silver"));
    EXPECT_EQ(badge->xpSection()->caption(), QStringLiteral("XP"));
    EXPECT_EQ(badge->xpSection()->value(), QStringLiteral("135"));

    badge->xpSection()->tap();
    const auto dialogs = openDialogsOf<XpInfoDialog>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.first()->windowTitle(), QStringLiteral("What is XP?"));
    const auto rules = dialogs.first()->findChildren<XpRule *>();
    ASSERT_EQ(rules.size(), 5);
    // The rules appear in display order; the third is the 3 XP rule for adding a journal reason.
    EXPECT_EQ(rules[2]->text(), QStringLiteral("+3 XP — adding a reason to your Beliefs Journal"));
    // The got-it button closes the dialog.
    dialogs.first()->findChild<QPushButton *>(QStringLiteral("XpInfoGotIt"))->click();
    EXPECT_TRUE(openDialogsOf<XpInfoDialog>().isEmpty());

    badge->tierSection()->tap();
    ASSERT_TRUE(settle());
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/upgrade-plan"));
}

TEST_F(StudentHome, BadgeFloatsTwoPixelsEachWayOverFourSeconds)
{
    auto home = show(SubscriptionTier::Free);
    QVariantAnimation *animation = home->badge()->floatAnimation();
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    EXPECT_EQ(animation->duration(), 4000);
    EXPECT_EQ(animation->startValue().toDouble(), -2.0);
    EXPECT_EQ(animation->endValue().toDouble(), 2.0);
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::InOutSine);
    // Jumping to the end of the first run flips the direction to backward while the animation
    // keeps running, so the badge keeps moving up and down.
    animation->setCurrentTime(4000); // one way done: it turns round and keeps going
    EXPECT_EQ(animation->direction(), QAbstractAnimation::Backward);
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    // Hiding the home pauses the animation and showing it again resumes it.
    home->hide(); // e.g. another tab shows
    EXPECT_EQ(animation->state(), QAbstractAnimation::Paused);
    home->show();
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
}

TEST_F(StudentHome, FeatureCardsOpenCoachingAndTheAssessments)
{
    ASSERT_TRUE(openStudentHomeRoute());
    auto home = show(SubscriptionTier::Free);
    EXPECT_EQ(home->coachingCard()->title(), QStringLiteral("Personalized Coaching"));
    EXPECT_EQ(home->assessmentsCard()->title(), QStringLiteral("Educational assessments"));
    home->assessmentsCard()->tap();
    ASSERT_TRUE(settle());
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/student/assessment"));
    EXPECT_TRUE(openDialogsOf<TierGateDialog>().isEmpty()) << "assessments need no tier";
    home->coachingCard()->tap();
    ASSERT_TRUE(settle());
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/coaching"));
}

TEST_F(StudentHome, SettingsButtonPushesTheStudentSettings)
{
    ASSERT_TRUE(openStudentHomeRoute());
    auto home = show(SubscriptionTier::Free);
    home->findChild<QToolButton *>(QStringLiteral("PortalHeaderSettings"))->click();
    ASSERT_TRUE(settle());
    EXPECT_EQ(routerProvider().currentLocation(), QStringLiteral("/student/settings"));
}

TEST_F(StudentHome, SpanishHomeUsesSpanishTitlesButEnglishPhonics)
{
    // The locale is set before the home is built. The phonics tile keeps its English title while
    // the other texts are translated.
    runSync(localeProvider().setLocale(QStringLiteral("es")));
    auto home = show(SubscriptionTier::Free);
    EXPECT_EQ(home->tileFor(QStringLiteral("beliefs"))->title(), QStringLiteral("Creencias"));
    EXPECT_EQ(home->tileFor(QStringLiteral("phonics"))->title(), QStringLiteral("Phonics"));
    EXPECT_EQ(home->badge()->beliefsSection()->caption(), QStringLiteral("RAZONES"));
    EXPECT_EQ(home->assessmentsCard()->title(), QStringLiteral("Evaluaciones educativas"));
}

TEST_F(StudentHome, TheRoutedHomeShowsTheStudentTourOncePerTier)
{
    signIn();
    // The key is per user and portal. After the free tour it holds 0 and after the bronze home it
    // holds 1, so a later home at the same tier shows no tour.
    const QString key = widgets::PortalTutorialTrigger::seenKey(QStringLiteral("student-1"), QStringLiteral("student"));
    // The announcements have been seen, so only the tour can show.
    preferences().setBool(QStringLiteral("theme_pack_announcement_seen"), true);
    preferences().setBool(QStringLiteral("holiday_theme_announcement_seen"), true);
    {
        // The built home holds the screen as a descendant rather than being the screen itself,
        // hence the findChild.
        std::unique_ptr<QWidget> home(buildStudentHome(student(SubscriptionTier::Free)));
        EXPECT_NE(home->findChild<StudentHomeScreen *>(), nullptr);
        home->resize(1000, 800);
        home->show();
        ASSERT_TRUE(waitUntil([] { return !openDialogsOf<widgets::TutorialDialog>().isEmpty(); }));
        EXPECT_EQ(preferences().getInt(key), std::optional<qint64>(0));
        closeDialogs();
    }
    {
        std::unique_ptr<QWidget> again(buildStudentHome(student(SubscriptionTier::Free)));
        again->show();
        QTest::qWait(100);
        EXPECT_TRUE(openDialogsOf<widgets::TutorialDialog>().isEmpty()) << "seen at this tier";
    }
    {
        // Bronze has no steps, so no dialog opens, yet the key still moves on to bronze's value.
        std::unique_ptr<QWidget> bronze(buildStudentHome(student(SubscriptionTier::Bronze)));
        bronze->show();
        QTest::qWait(100);
        EXPECT_TRUE(openDialogsOf<widgets::TutorialDialog>().isEmpty()) << "bronze has no steps";
        EXPECT_EQ(preferences().getInt(key), std::optional<qint64>(1));
    }
}
