// Route matching order and the router's navigation.
#include "core/router/AppRouter.h"
#include "core/router/AppRoutes.h"
#include "core/router/RouteMatch.h"

#include "CoroSync.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// Checks the route table and the AppRouter built on it. The first test runs locations through
// matchLocation over appRoutes() and asserts which pattern wins and which parameters come out. It
// pins that fixed segments beat parameterised siblings, that query strings play no part in
// matching, and that percent-encoded segments arrive decoded. The other tests drive an AppRouter
// whose redirect rule is a coroutine returning an optional target. Each navigation is awaited
// through settle() before the page stack, the shell tab state or the current location is read. The
// scripted helper lets a test change the redirect map between navigations.
TEST(Routes, FixedPathsWinOverTheirParameterisedSiblings)
{
    // One row per location: the text given to the matcher, the pattern expected to win, and the
    // exact parameter map, so an extra or missing parameter also fails the row.
    struct Case {
        const char *location;
        const char *pattern;
        QMap<QString, QString> params;
    };
    // Fixed siblings such as /student/vocab/add and /student/vocab/nilo sit beside
    // /student/vocab/:id, so the rows check both that the fixed path wins and that any other
    // segment, like w7, falls to the parameter. In the last row, %20 must come back as a space in
    // the title parameter.
    const Case cases[] = {
        {"/student/lessons/phonics-helper", "/student/lessons/phonics-helper", {}},
        {"/student/lessons/beliefs", "/student/lessons/:id", {{QStringLiteral("id"), QStringLiteral("beliefs")}}},
        {"/student/lessons/beliefs/exercise", "/student/lessons/:id/exercise", {{QStringLiteral("id"), QStringLiteral("beliefs")}}},
        {"/student/vocab/add", "/student/vocab/add", {}},
        {"/student/vocab/nilo", "/student/vocab/nilo", {}},
        {"/student/vocab/w7", "/student/vocab/:id", {{QStringLiteral("id"), QStringLiteral("w7")}}},
        {"/student/beliefs/add", "/student/beliefs/add", {}},
        {"/student/beliefs/b1?title=Me", "/student/beliefs/:id", {{QStringLiteral("id"), QStringLiteral("b1")}}},
        {"/student/beliefs", "/student/beliefs", {}},
        {"/admin/email/subscribers", "/admin/email/subscribers", {}},
        {"/admin/email/schools-list", "/admin/email/schools-list", {}},
        {"/admin/email/teacher?tier=true", "/admin/email/:role", {{QStringLiteral("role"), QStringLiteral("teacher")}}},
        {"/teacher/homework/assign", "/teacher/homework/assign", {}},
        {"/teacher/homework/h1", "/teacher/homework/:id", {{QStringLiteral("id"), QStringLiteral("h1")}}},
        {"/teacher/homework", "/teacher/homework", {}},
        {"/student/lessons/phonics/game", "/student/lessons/phonics/game", {}},
        {"/student/lessons/phonics/game/sort", "/student/lessons/phonics/game/sort", {}},
        {"/student/lessons/phonics/blends", "/student/lessons/phonics/:categoryId", {{QStringLiteral("categoryId"), QStringLiteral("blends")}}},
        {"/student/lessons/phonics/blends/blends_6/exercise", "/student/lessons/phonics/:categoryId/:videoId/exercise",
         {{QStringLiteral("categoryId"), QStringLiteral("blends")}, {QStringLiteral("videoId"), QStringLiteral("blends_6")}}},
        {"/student/lessons/reading/reading_2", "/student/lessons/reading/:lessonId", {{QStringLiteral("lessonId"), QStringLiteral("reading_2")}}},
        {"/agent/settings", "/agent/settings", {}},
        {"/agent", "/agent", {}},
        {"/parent/child-messages/c1/k9", "/parent/child-messages/:childId/:conversationId",
         {{QStringLiteral("childId"), QStringLiteral("c1")}, {QStringLiteral("conversationId"), QStringLiteral("k9")}}},
        {"/coming-soon/Vey%20Game", "/coming-soon/:title", {{QStringLiteral("title"), QStringLiteral("Vey Game")}}},
    };
    for (const Case &c : cases) {
        const auto match = matchLocation(appRoutes(), QString::fromUtf8(c.location));
        // ASSERT stops the test at the first unmatched location because the next lines dereference
        // match; each location is streamed so the failing row is named.
        ASSERT_TRUE(match.has_value()) << c.location;
        EXPECT_EQ(match->route->pattern, QString::fromLatin1(c.pattern)) << c.location;
        EXPECT_EQ(match->params, c.params) << c.location;
    }
    // A location must match a whole pattern. /student/lessons/a/b/c/d shares its start with
    // /student/lessons/:id, yet it yields nothing.
    EXPECT_FALSE(matchLocation(appRoutes(), QStringLiteral("/nowhere")).has_value());
    EXPECT_FALSE(matchLocation(appRoutes(), QStringLiteral("/student/lessons/a/b/c/d")).has_value());

    const auto withQuery = matchLocation(appRoutes(), QStringLiteral("/teacher/class/42?name=Grade%207%20A"));
    // The query stays on the match, and queryValue decodes Grade%207%20A to "Grade 7 A".
    EXPECT_EQ(withQuery->queryValue(QStringLiteral("name")), QStringLiteral("Grade 7 A"));
    // param gives an empty QString for a name the pattern does not capture.
    EXPECT_EQ(withQuery->param(QStringLiteral("missing")), QString());
    // The route count is pinned, so adding or removing a route fails here until the sum is
    // updated.
    EXPECT_EQ(appRoutes().size(), 77 + 14 + 3);
    // The lists are compared whole, so both the set of parent tabs and their order are fixed.
    EXPECT_EQ(shellTabPaths(ShellKind::Parent),
              (QStringList{QStringLiteral("/parent"), QStringLiteral("/parent/homework"), QStringLiteral("/parent/vocab"),
                           QStringLiteral("/parent/reward")}));
}

// A redirect rule scripted by a map; a location missing from it stays.
AppRouter::Redirect scripted(QMap<QString, QString> *targets, int *calls = nullptr)
{
    // targets and calls are captured as pointers, so both must outlive the router. A test may edit
    // the map between navigations, and the rule sees the change on its next call.
    return [targets, calls](QString location) -> QCoro::Task<std::optional<QString>> {
        // calls defaults to null, so counting happens only when a test passes a counter.
        if (calls) {
            ++*calls;
        }
        const auto found = targets->constFind(location);
        // A listed location yields its mapped target as a redirect and an unlisted one yields
        // nullopt, meaning stay. For example, with {/a1: /a2}, the rule gives /a2 for /a1 and
        // nullopt for /a2.
        co_return found == targets->constEnd() ? std::nullopt : std::optional<QString>(*found);
    };
}

// Blocks until the router has no pending navigation, so the assertions that follow read the final
// state.
void settle(AppRouter &router) { runSync(router.settled()); }

TEST(AppRouter, GoPushReplaceAndPop)
{
    QMap<QString, QString> targets;
    AppRouter router(appRoutes(), scripted(&targets));
    // Settling before any navigation shows that the router starts at /.
    settle(router);
    ASSERT_EQ(router.currentLocation(), QStringLiteral("/"));
    // go is not settled before the push, so the push follows it and the stack becomes /agent, then
    // /agent/settings.
    router.go(QStringLiteral("/agent"));
    router.push(QStringLiteral("/agent/settings"));
    settle(router);
    router.push(QStringLiteral("/change-password"));
    settle(router);
    EXPECT_EQ(router.pages().size(), 3);
    // pushReplacement swaps the top page, so the count stays at three and /change-password is
    // gone.
    router.pushReplacement(QStringLiteral("/delete-account"));
    settle(router);
    EXPECT_EQ(router.pages().size(), 3);
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/delete-account"));
    // pop takes effect without settling and exposes /agent/settings, because the replacement
    // removed /change-password.
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/agent/settings"));
    // go replaces the whole stack with one page, and pop on a single page returns false instead of
    // emptying it.
    router.go(QStringLiteral("/coaching"));
    settle(router);
    EXPECT_EQ(router.pages().size(), 1);
    EXPECT_FALSE(router.pop());
}

TEST(AppRouter, AttachedObjectsTravelWithTheNavigation)
{
    QMap<QString, QString> targets;
    AppRouter router(appRoutes(), scripted(&targets));
    router.push(QStringLiteral("/agent/contract"), QVariant(QStringLiteral("pending")));
    settle(router);
    // The QVariant passed to push travels to the top page's match as extra.
    EXPECT_EQ(router.top()->match.extra.toString(), QStringLiteral("pending"));
}

TEST(AppRouter, EachShellTabKeepsItsOwnLocation)
{
    QMap<QString, QString> targets;
    AppRouter router(appRoutes(), scripted(&targets));
    // /teacher, query included, opens a Shell page rather than an ordinary page.
    router.go(QStringLiteral("/teacher?testRun=true"));
    settle(router);
    ASSERT_EQ(router.top()->kind, RouterPage::Kind::Shell);
    // The id is kept to prove that switching tabs reuses the same shell page.
    const int shellPage = router.top()->id;
    router.goToTab(ShellKind::Teacher, 2);
    settle(router);
    EXPECT_EQ(router.top()->id, shellPage) << "the shell stays, the tab changes";
    EXPECT_EQ(router.shellState(ShellKind::Teacher)->currentTab, 2);
    // A push from inside the shell stacks a page above it, and popping returns to the shell on tab
    // 2.
    router.push(QStringLiteral("/teacher/homework/assign"));
    settle(router);
    EXPECT_TRUE(router.pop());
    router.goToTab(ShellKind::Teacher, 0);
    settle(router);
    // Back on tab 0, the location is /teacher?testRun=true again, so each tab keeps its last
    // location with its query.
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/teacher?testRun=true")) << "home tab kept its query";
    // Tab 2 still records /teacher/homework, although /teacher/homework/assign was pushed and
    // popped above it.
    EXPECT_EQ(router.shellState(ShellKind::Teacher)->tabs.at(2)->location, QStringLiteral("/teacher/homework"));
    router.go(QStringLiteral("/"));
    settle(router);
    EXPECT_FALSE(router.shellState(ShellKind::Teacher).has_value()) << "leaving the portal forgets its tabs";
}

TEST(AppRouter, RedirectsChainUpToFiveThenShowTheErrorPage)
{
    // Five redirects lead from /a1 through /a2, /a3, /a4 and /a5 to /login, with /login itself
    // unlisted.
    QMap<QString, QString> targets{{QStringLiteral("/a1"), QStringLiteral("/a2")}, {QStringLiteral("/a2"), QStringLiteral("/a3")},
                                   {QStringLiteral("/a3"), QStringLiteral("/a4")}, {QStringLiteral("/a4"), QStringLiteral("/a5")},
                                   {QStringLiteral("/a5"), QStringLiteral("/login")}};
    AppRouter router(appRoutes(), scripted(&targets));
    router.go(QStringLiteral("/a1"));
    settle(router);
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/login")) << "five redirects in a row are allowed";

    // /a5 redirects once, so the push is applied as a replacement of the whole history.
    router.push(QStringLiteral("/a5"));
    settle(router);
    EXPECT_EQ(router.pages().size(), 1) << "a redirected navigation replaces the history";

    // Mapping /login to /signup makes the /a1 chain six redirects long, one past the limit.
    targets.insert(QStringLiteral("/login"), QStringLiteral("/signup"));
    router.go(QStringLiteral("/a1"));
    settle(router);
    EXPECT_EQ(router.top()->kind, RouterPage::Kind::Error) << "the sixth is one too many";

    // With no redirects left, a location that matches no route also ends on the Error page, which
    // keeps the requested location.
    targets.clear();
    router.go(QStringLiteral("/no/such/page"));
    settle(router);
    EXPECT_EQ(router.top()->kind, RouterPage::Kind::Error);
    EXPECT_EQ(router.top()->location, QStringLiteral("/no/such/page"));
}

TEST(AppRouter, ANewerNavigationVoidsAnOlderOneStillDeciding)
{
    int calls = 0;
    AppRouter router(
        appRoutes(),
        [&calls](QString location) -> QCoro::Task<std::optional<QString>> {
            ++calls;
            if (location == QLatin1String("/coaching")) {
                QTimer timer;
                timer.start(50);
                co_await timer; // a slow backend read
            }
            co_return std::nullopt;
        });
    settle(router);
    int changes = 0;
    // Counting starts after the initial settle, so only the two navigations below can emit
    // changes.
    QObject::connect(&router, &Notifier::changed, [&] { ++changes; });
    // /coaching is still waiting on its timer when /login starts, so its answer must not be
    // applied.
    router.go(QStringLiteral("/coaching"));
    router.go(QStringLiteral("/login"));
    settle(router);
    // Waiting 120 ms, past the 50 ms timer, lets the abandoned /coaching rule finish before
    // checking that /login holds and that only one change was signalled.
    QTimer wait;
    wait.start(120);
    runSync([&]() -> QCoro::Task<void> { co_await wait; }());
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/login"));
    EXPECT_EQ(changes, 1);
}

void waitMs(int ms)
{
    // Waits for ms milliseconds by awaiting a single timer through runSync, so the tests can
    // observe the router in the middle of a navigation.
    QTimer wait;
    wait.start(ms);
    runSync([&]() -> QCoro::Task<void> { co_await wait; }());
}

// The first navigation waits for a network that answers late (or never): the
// landing page shows after the grace period, and the rule's answer still applies.
TEST(AppRouter, TheLandingPageShowsWhileASlowFirstNavigationDecides)
{
    // One timing scenario for the first navigation to /.
    struct Case {
        int answerMs;              // when the rule answers
        const char *answer;        // its redirect, or nullptr to stay
        const char *shownMeanwhile; // after the 30 ms grace, before the answer
        const char *finally;
    };
    // In the first row the rule answers at 5 ms, inside the 30 ms grace. In the other two rows the
    // answer comes at 90 ms: / is shown at 30 ms and is then either replaced by /student or kept.
    const Case cases[] = {
        {5, "/student", "/student", "/student"}, // answered within the grace: no landing page in between
        {90, "/student", "/", "/student"},
        {90, nullptr, "/", "/"},
    };
    for (const Case &c : cases) {
        AppRouter router(appRoutes(), [&c](QString location) -> QCoro::Task<std::optional<QString>> {
            // Only / is delayed, so the redirect target /student is accepted at once.
            if (location != QLatin1String("/")) {
                co_return std::nullopt;
            }
            QTimer timer;
            timer.start(c.answerMs);
            co_await timer;
            co_return c.answer ? std::optional<QString>(QString::fromLatin1(c.answer)) : std::nullopt;
        });
        // The navigation starts with a 30 ms grace, and no page exists right after the call.
        router.showWhileDeciding(QStringLiteral("/"), 30);
        EXPECT_TRUE(router.pages().isEmpty());
        // 60 ms is past the grace but before the 90 ms answer.
        waitMs(60);
        EXPECT_EQ(router.currentLocation(), QString::fromLatin1(c.shownMeanwhile)) << c.answerMs;
        settle(router);
        EXPECT_EQ(router.currentLocation(), QString::fromLatin1(c.finally)) << c.answerMs;
        // In every row one page remains, because the redirect replaces the landing page.
        EXPECT_EQ(router.pages().size(), 1);
    }
}

TEST(AppRouter, RefreshRerunsTheRuleForTheCurrentLocation)
{
    QMap<QString, QString> targets;
    int calls = 0;
    AppRouter router(appRoutes(), scripted(&targets, &calls));
    router.go(QStringLiteral("/teacher/settings"));
    settle(router);
    // The page id shows whether refresh kept the same page or built a new one.
    const int pageId = router.top()->id;
    router.refresh();
    settle(router);
    EXPECT_EQ(router.top()->id, pageId) << "staying keeps the page";
    // Once the map sends /teacher/settings to /, refresh moves there and leaves a single page.
    targets.insert(QStringLiteral("/teacher/settings"), QStringLiteral("/"));
    router.refresh();
    settle(router);
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/"));
    EXPECT_EQ(router.pages().size(), 1);
}

} // namespace
