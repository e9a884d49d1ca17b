#pragma once

#include "core/auth/Profile.h"
#include "core/router/RouteDef.h"
#include "core/router/RouteMatch.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace lumivra {

// What each route of the route table shows. Each feature binds its own routes
// in its RegisterScreens.cpp; a route whose screen does not exist yet is marked
// `notBuiltYet` in app/routes/NotBuiltYet.cpp and shows ComingSoonScreen.
// A route bound twice, a pattern that is not in the route table, a portal home
// bound as a plain screen (or the reverse) and a route neither bound nor marked
// are recorded as problems: the registry test fails on them, and the app shows
// an error page for such a route instead of a placeholder.
class ScreenRegistrar final {
public:
    using ScreenFactory = std::function<QWidget *(const RouteMatch &match, QWidget *parent)>;
    // Portal homes are built from the signed-in profile or the test-run guest.
    using HomeFactory = std::function<QWidget *(const Profile &profile, const RouteMatch &match, QWidget *parent)>;

    enum class Kind { Unbound, Screen, Home, NotBuiltYet };
    struct Binding {
        Kind kind = Kind::Unbound;
        ScreenFactory screen;
        HomeFactory home;
        QString title; // not built yet: the placeholder's title
        QString owner; // the feature that bound it
    };

    explicit ScreenRegistrar(const QList<RouteDef> &routes);
    // Factories may keep a reference to the registrar (the portal preview does).
    ScreenRegistrar(const ScreenRegistrar &) = delete;
    ScreenRegistrar &operator=(const ScreenRegistrar &) = delete;

    // Binds a route (its pattern exactly as in the route table) to its screen.
    void screen(const QString &pattern, ScreenFactory factory);
    // A screen built from its parent alone.
    template <class Screen> void screen(const QString &pattern)
    {
        screen(pattern, [](const RouteMatch &, QWidget *parent) -> QWidget * { return new Screen(parent); });
    }
    // Binds a portal home route ("/student", "/agent", ...).
    void home(const QString &pattern, HomeFactory factory);
    // Marks a route whose screen is not built yet; it shows ComingSoonScreen with `title`.
    void notBuiltYet(const QString &pattern, const QString &title);

    // Names the feature whose bindings follow (used in problem reports).
    void setOwner(const QString &owner) { m_owner = owner; }

    [[nodiscard]] const Binding &binding(const QString &pattern) const;
    // What a route shows: a portal home built from `profile` (it names the profile in its
    // "profileId" property), any other route's screen, ComingSoonScreen (property
    // "notBuiltYet") for a route not built yet; nullptr for a route bound to nothing.
    [[nodiscard]] QWidget *buildPage(const Profile &profile, const RouteMatch &match, QWidget *parent) const;
    // Everything wrong with the bindings, one line each; empty when every route is bound exactly once.
    [[nodiscard]] QStringList problems() const;
    // The routes still marked not built yet, in route-table order.
    [[nodiscard]] QStringList notBuiltYetPatterns() const;
    [[nodiscard]] const QList<RouteDef> &routes() const { return m_routes; }

private:
    Binding *claim(const QString &pattern, Kind kind);

    QList<RouteDef> m_routes;
    QHash<QString, Binding> m_bindings;
    QStringList m_problems;
    QString m_owner;
};

} // namespace lumivra
