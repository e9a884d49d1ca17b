/*
 * Keeps the screen binding for every route pattern in the route table and turns a route match into
 * a page widget. The constructor seeds each pattern as Unbound. `screen`, `home` and `notBuiltYet`
 * all go through `claim`, which records a problem string instead of failing when a binding is
 * wrong. `buildPage` then dispatches on the binding's kind. Call `setOwner` before a feature's
 * bindings so its problems name it. Call `problems` only after every feature has registered,
 * because unbound routes are counted when it runs.
 */
#include "core/widgets/routing/ScreenRegistrar.h"

#include "core/widgets/ComingSoonScreen.h"

namespace lumivra {

namespace {

const ScreenRegistrar::Binding &unbound()
{
    // A function-local static, so the reference returned for an unknown pattern stays valid for
    // the caller.
    static const ScreenRegistrar::Binding none;
    return none;
}

QString describe(ScreenRegistrar::Kind kind)
{
    switch (kind) {
    case ScreenRegistrar::Kind::Screen:
        return QStringLiteral("a screen");
    case ScreenRegistrar::Kind::Home:
        return QStringLiteral("a portal home");
    case ScreenRegistrar::Kind::NotBuiltYet:
        return QStringLiteral("not built yet");
    case ScreenRegistrar::Kind::Unbound:
        break;
    }
    return QStringLiteral("nothing");
}

} // namespace

// Every pattern gets a key now, so any pattern missing from `m_bindings` later is one that is not
// in the route table.
ScreenRegistrar::ScreenRegistrar(const QList<RouteDef> &routes) : m_routes(routes)
{
    for (const RouteDef &route : m_routes) {
        m_bindings.insert(route.pattern, Binding{});
    }
}

// Returns the binding to fill in, or nullptr after recording why it was refused. A refused claim
// leaves the earlier binding as it was, so the first binding of a route wins.
ScreenRegistrar::Binding *ScreenRegistrar::claim(const QString &pattern, Kind kind)
{
    const QString by = m_owner.isEmpty() ? QString() : QStringLiteral(" (by %1)").arg(m_owner);
    const auto found = m_bindings.find(pattern);
    if (found == m_bindings.end()) {
        m_problems.append(QStringLiteral("%1 is not a route of the route table%2").arg(pattern, by));
        return nullptr;
    }
    if (found->kind != Kind::Unbound) {
        m_problems.append(QStringLiteral("%1 is bound twice: %2 by %3, then %4%5")
                              .arg(pattern, describe(found->kind), found->owner, describe(kind), by));
        return nullptr;
    }
    const RouteDef *route = nullptr;
    // The key came from `m_routes`, so this search always finds a route and `route` is never null
    // below.
    for (const RouteDef &candidate : m_routes) {
        if (candidate.pattern == pattern) {
            route = &candidate;
            break;
        }
    }
    // NotBuiltYet passes both checks, so it may mark a portal home as well as a plain screen.
    if (kind == Kind::Home && !route->portalHome) {
        m_problems.append(QStringLiteral("%1 is not a portal home; bind it with screen()%2").arg(pattern, by));
        return nullptr;
    }
    if (kind == Kind::Screen && route->portalHome) {
        m_problems.append(QStringLiteral("%1 is a portal home; bind it with home()%2").arg(pattern, by));
        return nullptr;
    }
    found->kind = kind;
    found->owner = m_owner;
    // This points into the hash. Nothing is inserted after the constructor, so it stays valid
    // while the caller fills it in.
    return &*found;
}

void ScreenRegistrar::screen(const QString &pattern, ScreenFactory factory)
{
    if (Binding *binding = claim(pattern, Kind::Screen)) {
        binding->screen = std::move(factory);
    }
}

void ScreenRegistrar::home(const QString &pattern, HomeFactory factory)
{
    if (Binding *binding = claim(pattern, Kind::Home)) {
        binding->home = std::move(factory);
    }
}

void ScreenRegistrar::notBuiltYet(const QString &pattern, const QString &title)
{
    if (Binding *binding = claim(pattern, Kind::NotBuiltYet)) {
        binding->title = title;
    }
}

const ScreenRegistrar::Binding &ScreenRegistrar::binding(const QString &pattern) const
{
    const auto found = m_bindings.constFind(pattern);
    return found == m_bindings.constEnd() ? unbound() : *found;
}

QWidget *ScreenRegistrar::buildPage(const Profile &profile, const RouteMatch &match, QWidget *parent) const
{
    // `match.route` is dereferenced, so every match passed in must carry its route.
    const Binding &bound = binding(match.route->pattern);
    switch (bound.kind) {
    case Kind::Home: {
        QWidget *home = bound.home(profile, match, parent);
        // Every home names the profile it was built for (the test run's guest or the signed-in user).
        home->setProperty("profileId", profile.id);
        return home;
    }
    case Kind::Screen:
        return bound.screen(match, parent);
    case Kind::NotBuiltYet: {
        auto *placeholder = new ComingSoonScreen(bound.title, parent);
        placeholder->setProperty("notBuiltYet", true);
        return placeholder;
    }
    case Kind::Unbound:
        break;
    }
    return nullptr;
}

QStringList ScreenRegistrar::problems() const
{
    // Starts from the problems recorded by `claim`, then adds the unbound routes in route-table
    // order.
    QStringList problems = m_problems;
    for (const RouteDef &route : m_routes) {
        if (binding(route.pattern).kind == Kind::Unbound) {
            problems.append(QStringLiteral("%1 shows nothing: bind it in its feature's RegisterScreens.cpp "
                                           "or mark it in app/routes/NotBuiltYet.cpp")
                                .arg(route.pattern));
        }
    }
    return problems;
}

QStringList ScreenRegistrar::notBuiltYetPatterns() const
{
    QStringList patterns;
    for (const RouteDef &route : m_routes) {
        if (binding(route.pattern).kind == Kind::NotBuiltYet) {
            patterns.append(route.pattern);
        }
    }
    return patterns;
}

} // namespace lumivra
