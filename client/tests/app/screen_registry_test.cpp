// Which screen each route shows: the app's bindings and the registrar's checks.
#include "app/routes/ScreenRegistry.h"
#include "core/router/AppRoutes.h"
#include "core/widgets/ComingSoonScreen.h"
#include "core/widgets/routing/ScreenRegistrar.h"
#include "support/ClientFixture.h"
#include "support/FakeHttpServer.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// A minimal screen builder for bindings that only need something to bind; the route match is
// ignored.
QWidget *aLabel(const RouteMatch &, QWidget *parent) { return new QLabel(parent); }

// The same for portal homes, whose builders also receive the profile.
QWidget *aHome(const Profile &, const RouteMatch &, QWidget *parent) { return new QLabel(parent); }

TEST(ScreenRegistry, EveryRouteOfTheTableIsBoundExactlyOnce)
{
    const ScreenRegistrar &bindings = ScreenRegistry::bindings();
    // The app's own bindings must report no problems at all.
    EXPECT_EQ(bindings.problems(), QStringList());
    const QStringList placeholders = bindings.notBuiltYetPatterns();
    // Prints how many routes are still placeholders, as a progress note; it is not a failure.
    std::printf("%lld of %lld routes are still marked not built yet\n", static_cast<long long>(placeholders.size()),
                static_cast<long long>(appRoutes().size()));
    for (const RouteDef &route : appRoutes()) {
        const auto kind = bindings.binding(route.pattern).kind;
        EXPECT_NE(kind, ScreenRegistrar::Kind::Unbound) << route.pattern.toStdString();
        // The Home kind must match exactly the routes that declare a portal home. Portal homes
        // still marked not built report NotBuiltYet, so for them both sides are false.
        EXPECT_EQ(kind == ScreenRegistrar::Kind::Home, route.portalHome.has_value() && kind != ScreenRegistrar::Kind::NotBuiltYet)
            << route.pattern.toStdString();
    }
}

// Each mistake a feature can make while binding its routes is reported.
TEST(ScreenRegistrar, ReportsEveryMistakeInTheBindings)
{
    // A three-route table: a plain route, one with a parameter, and one portal home for teachers.
    const QList<RouteDef> table{RouteDef{.pattern = QStringLiteral("/a")}, RouteDef{.pattern = QStringLiteral("/b/:id")},
                                RouteDef{.pattern = QStringLiteral("/home"), .portalHome = PortalRole::Teacher}};
    struct Case {
        const char *name;
        std::function<void(ScreenRegistrar &)> bind;
        QString problemStart; // empty: no problem
    };
    const Case cases[] = {
        {"all bound",
         [](ScreenRegistrar &r) {
             r.screen("/a", aLabel);
             r.notBuiltYet("/b/:id", QStringLiteral("B"));
             r.home("/home", aHome);
         },
         QString()},
        {"bound twice",
         [](ScreenRegistrar &r) {
             r.screen("/a", aLabel);
             // setOwner applies only to later bindings, so the first /a has an empty owner and the
             // expected message reads 'by ,' for it.
             r.setOwner(QStringLiteral("features/x/y"));
             r.screen("/a", aLabel);
             r.screen("/b/:id", aLabel);
             r.home("/home", aHome);
         },
         QStringLiteral("/a is bound twice: a screen by , then a screen (by features/x/y)")},
        {"bound and still marked not built",
         [](ScreenRegistrar &r) {
             r.screen("/a", aLabel);
             // A placeholder counts as a binding, so marking an already bound route is reported as
             // bound twice.
             r.notBuiltYet("/a", QStringLiteral("A"));
             r.screen("/b/:id", aLabel);
             r.home("/home", aHome);
         },
         QStringLiteral("/a is bound twice")},
        {"misspelt pattern",
         [](ScreenRegistrar &r) {
             r.screen("/a", aLabel);
             // Patterns are matched exactly, and :ID is not :id.
             r.screen("/b/:ID", aLabel);
             r.home("/home", aHome);
         },
         QStringLiteral("/b/:ID is not a route of the route table")},
        {"route bound to nothing",
         [](ScreenRegistrar &r) {
             r.screen("/a", aLabel);
             r.home("/home", aHome);
         },
         QStringLiteral("/b/:id shows nothing")},
        {"home bound as a screen",
         [](ScreenRegistrar &r) {
             r.screen("/a", aLabel);
             r.screen("/b/:id", aLabel);
             r.screen("/home", aLabel);
         },
         QStringLiteral("/home is a portal home")},
        {"screen bound as a home",
         [](ScreenRegistrar &r) {
             r.home("/a", aHome);
             r.screen("/b/:id", aLabel);
             r.home("/home", aHome);
         },
         QStringLiteral("/a is not a portal home")},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh registrar over the same table, so bindings from one case don't
        // carry into the next.
        ScreenRegistrar r(table);
        c.bind(r);
        const QStringList problems = r.problems();
        if (c.problemStart.isEmpty()) {
            EXPECT_EQ(problems, QStringList()) << c.name;
            continue;
        }
        ASSERT_FALSE(problems.isEmpty()) << c.name;
        // Only the start of the first problem is checked.
        EXPECT_TRUE(problems.first().startsWith(c.problemStart)) << c.name << ": " << problems.first().toStdString();
    }
}

class ScreenRegistryBuild : public ClientFixture {};

TEST_F(ScreenRegistryBuild, NotBuiltRoutesShowTheMarkedPlaceholderAndBuiltOnesTheirScreen)
{
    // Building screens needs a configured client but no answering backend.
    connectTo(unreachableUrl());
    const QStringList placeholders = ScreenRegistry::bindings().notBuiltYetPatterns();
    ASSERT_FALSE(placeholders.isEmpty());
    const auto coaching = matchLocation(appRoutes(), QStringLiteral("/coaching"));
    // /coaching is checked only while it is still a placeholder, so the test keeps passing once
    // that screen is built.
    if (placeholders.contains(QStringLiteral("/coaching"))) {
        std::unique_ptr<QWidget> screen(ScreenRegistry::buildScreen(*coaching, nullptr));
        EXPECT_NE(qobject_cast<ComingSoonScreen *>(screen.get()), nullptr);
        // Placeholder screens carry the notBuiltYet property set to true.
        EXPECT_TRUE(screen->property("notBuiltYet").toBool());
    }
    const auto comingSoon = matchLocation(appRoutes(), QStringLiteral("/coming-soon/Vey%20Game"));
    // The %20 in the location is decoded, so the title shows a space.
    std::unique_ptr<QWidget> screen(ScreenRegistry::buildScreen(*comingSoon, nullptr));
    auto *shown = qobject_cast<ComingSoonScreen *>(screen.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->title(), QStringLiteral("Vey Game"));
    EXPECT_FALSE(shown->property("notBuiltYet").toBool()) << "the coming-soon route is a real screen";
}

} // namespace
