// Opens every route of the route table as each visitor allowed there and as a
// test run, against a real server, offscreen. With LUMIVRA_ROUTE_WALK_ROUNDS=n
// it walks n times and prints timings and memory (bench/route_walk runs it so).
#include "RouteWalk.h"

#include "app/VeyApp.h"
#include "app/routes/ScreenRegistry.h"
#include "core/auth/AuthProviders.h"
#include "core/router/AppRoutes.h"
#include "support/SignedInServerFixture.h"

#include "CoroSync.h"
#include "ResidentMemory.h"

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Works on a copy and picks index floor(p·n), clamped to the last. With 40 values, p 0.95 gives
// index 38, and p 1.0 gives the maximum. Empty input gives -1.
double percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

const QString kPassword = QStringLiteral("walk-pass-1");

// One address per role, built from the role's stored name.
QString emailOf(PortalRole role) { return QStringLiteral("walk-%1@example.com").arg(storedName(role)); }

class RouteWalk : public SignedInServerFixture {
protected:
    // One account per role; the administrator is made one in the database.
    void createAccounts()
    {
        for (PortalRole role : allPortalRoles()) {
            // The administrator signs up as a teacher and is then made admin directly in the
            // table.
            const PortalRole asked = role == PortalRole::Admin ? PortalRole::Teacher : role;
            const Profile profile = signUp(QStringLiteral("Walk ") + storedName(role), emailOf(role), asked, kPassword);
            ASSERT_FALSE(profile.id.isEmpty()) << storedName(role).toStdString();
            if (role == PortalRole::Admin) {
                exec(QStringLiteral("update public.profiles set role = 'admin' where id = '%1'").arg(profile.id));
            }
            // Signing out after each account leaves the walk starting signed out.
            signOutNow();
        }
        // Agents walk their own pages; the onboarding gate has tests of its own.
        exec(QStringLiteral("update public.agents set onboarding_gate_required = false"));
    }

    void signOutNow()
    {
        runSync(authRepositoryProvider().signOut());
        // Waits until no user id is current; the result is not asserted.
        waitUntil([] { return !currentUserIdProvider().value().has_value(); });
    }

    void signInAs(PortalRole role)
    {
        runSync(authRepositoryProvider().signInWithPassword(emailOf(role), kPassword));
        // Waits up to 10 s until the profile shows the role, so visits run with the profile
        // loaded.
        ASSERT_TRUE(waitUntil([role] {
            const auto &state = currentProfileProvider().value();
            return state.hasData() && state.data() && state.data()->role == role;
        }, 10000)) << "signed in as " << storedName(role).toStdString();
    }
};

TEST_F(RouteWalk, EveryRouteOpensForEachVisitorWithoutErrors)
{
    createAccounts();
    // An unset variable or any value below 1 gives one round.
    const int rounds = std::max(1, qEnvironmentVariableIntValue("LUMIVRA_ROUTE_WALK_ROUNDS"));
    // Test runs still visit these patterns and expect a placeholder there; signed-in and
    // signed-out visitors skip them.
    const QStringList notBuilt = ScreenRegistry::bindings().notBuiltYetPatterns();

    VeyApp root;
    root.resize(1000, 800);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    RouteWalker walker(root);

    QStringList failures;
    std::vector<double> frameMs;
    QList<double> rssAfterRound;
    int visits = 0;
    // Collects every problem instead of stopping at the first, so one run reports all broken
    // routes.
    auto record = [&](const Visitor &visitor, const RouteDef &route, const RouteVisit &visit) {
        ++visits;
        if (visit.dataFrameMs >= 0) {
            frameMs.push_back(visit.dataFrameMs);
        }
        QStringList problems = visit.failures;
        for (const auto &[status, text] : visit.failedRequests) {
            // Anonymous readers (test runs) may be refused; anything else is a fault.
            const bool refusedAnonymous = visitor.kind != Visitor::Kind::Role && (status == 401 || status == 403);
            if (!refusedAnonymous) {
                problems.append(text);
            }
        }
        for (const QString &problem : problems) {
            failures.append(QStringLiteral("%1 as %2 (shown %3): %4")
                                .arg(visit.location, visitor.name(), visit.shown, problem));
        }
        (void)route;
    };

    for (int round = 0; round < rounds; ++round) {
        // Nilo's per-student limit (20 questions a minute) is for people, not for many rounds of this walk.
        exec(QStringLiteral("delete from private.nilo_usage"));
        // As a test run: every route.
        testRunActiveProvider().activate();
        const Visitor testRun{.kind = Visitor::Kind::TestRun};
        for (const RouteDef &route : appRoutes()) {
            record(testRun, route,
                   walker.visit(sampleLocation(route, testRun), notBuilt.contains(route.pattern)));
        }
        // Leaving test-run mode and returning to "/" makes the next visitor start from the landing
        // page.
        testRunActiveProvider().deactivate();
        walker.visit(QStringLiteral("/"), false);

        // As each visitor allowed there: the built routes.
        QList<Visitor> visitors{Visitor{.kind = Visitor::Kind::SignedOut}};
        for (PortalRole role : allPortalRoles()) {
            visitors.append(Visitor{.kind = Visitor::Kind::Role, .role = role});
        }
        for (const Visitor &visitor : visitors) {
            if (visitor.kind == Visitor::Kind::Role) {
                signInAs(visitor.role);
            }
            for (const RouteDef &route : appRoutes()) {
                if (notBuilt.contains(route.pattern)) {
                    continue;
                }
                const QList<Visitor> allowed = visitorsFor(route);
                // Matches on kind and, for roles, on the role as well. A signed-out visitor
                // matches any SignedOut entry.
                const bool isAllowed = std::any_of(allowed.begin(), allowed.end(), [&](const Visitor &v) {
                    return v.kind == visitor.kind && (v.kind != Visitor::Kind::Role || v.role == visitor.role);
                });
                if (isAllowed) {
                    record(visitor, route, walker.visit(sampleLocation(route, visitor), false));
                }
            }
            if (visitor.kind == Visitor::Kind::Role) {
                // Signing out and returning to "/" keeps the next role from signing in on a route
                // of the previous one.
                signOutNow();
                walker.visit(QStringLiteral("/"), false);
            }
        }
        // Deletes objects queued with deleteLater so the memory figure counts only what is still
        // alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rssAfterRound.append(residentMegabytes());
    }

    std::printf("route walk: %d visits, %lld of %lld routes still marked not built yet\n", visits,
                static_cast<long long>(notBuilt.size()), static_cast<long long>(appRoutes().size()));
    // Timings and memory are printed only when several rounds make them comparable.
    if (rounds > 1) {
        std::printf("navigation to first frame with data: p50 %.1f ms, p95 %.1f ms, max %.1f ms over %zu visits\n",
                    percentile(frameMs, 0.5), percentile(frameMs, 0.95), percentile(frameMs, 1.0), frameMs.size());
        for (int i = 0; i < rssAfterRound.size(); ++i) {
            std::printf("resident memory after pass %d: %.1f MB\n", i + 1, rssAfterRound.at(i));
        }
        // Growth is the last round's resident memory minus the first's.
        std::printf("growth after the first pass: %.1f MB (goal <= 10 MB)\n", rssAfterRound.last() - rssAfterRound.first());
    }
    // Every problem from every round and visitor is reported in one message.
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

} // namespace
