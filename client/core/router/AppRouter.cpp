/*
 * Keeps a navigation history of pages plus, per shell, the last match of each tab. Every
 * navigation call becomes a Request that start stamps with a new generation; run awaits the
 * redirect rule until it stops moving, then apply matches the location against the routes and
 * rewrites m_pages, and finish clears m_pending and wakes settled waiters. A later request bumps
 * the generation so an older run stops after its current await. Each history change emits changed.
 */
#include "core/router/AppRouter.h"

#include "core/router/AppRoutes.h"

#include <QPointer>
#include <QTimer>

namespace lumivra {

AppRouter::AppRouter(const QList<RouteDef> &routes, Redirect redirect, int redirectLimit,
                     const QString &initialLocation, QObject *parent)
    : Notifier(parent), m_routes(routes), m_redirect(std::move(redirect)), m_redirectLimit(redirectLimit)
{
    // The first location also passes through the redirect rule; until it settles the history is
    // empty.
    start(Request{Mode::Go, initialLocation, {}});
}

void AppRouter::go(const QString &location, const QVariant &extra) { start(Request{Mode::Go, location, extra}); }

void AppRouter::push(const QString &location, const QVariant &extra)
{
    start(Request{Mode::Push, location, extra});
}

void AppRouter::pushReplacement(const QString &location, const QVariant &extra)
{
    start(Request{Mode::Replace, location, extra});
}

bool AppRouter::pop()
{
    if (!canPop()) {
        return false;
    }
    // Popping the last page of a shell also drops that shell's remembered tabs.
    m_pages.removeLast();
    forgetShellsNotIn(m_pages);
    Q_EMIT changed();
    return true;
}

void AppRouter::goToTab(ShellKind shell, int index)
{
    // An index outside the shell's tab list is ignored.
    const QStringList paths = shellTabPaths(shell);
    if (index < 0 || index >= paths.size()) {
        return;
    }
    QString location = paths.at(index);
    QVariant extra;
    // A tab visited before reopens at its last location and extra; a tab never opened starts at
    // its default path.
    if (const auto state = shellState(shell); state && index < state->tabs.size() && state->tabs.at(index)) {
        location = state->tabs.at(index)->location;
        extra = state->tabs.at(index)->extra;
    }
    start(Request{Mode::Go, location, extra});
}

void AppRouter::refresh()
{
    // A navigation still deciding is restarted, so the rule sees fresh state and the older run is
    // dropped.
    if (m_pending) {
        start(*m_pending);
        return;
    }
    if (const RouterPage *page = top()) {
        // Refresh only reruns the rule; the page changes only when the rule now redirects.
        start(Request{Mode::Refresh, page->location, {}});
    }
}

void AppRouter::showWhileDeciding(const QString &location, int graceMs)
{
    // After graceMs, if nothing is shown yet and a decision is still pending, `location` is shown
    // without passing the rule; the pending run replaces it when it finishes.
    QTimer::singleShot(graceMs, this, [this, location] {
        if (m_pages.isEmpty() && m_pending) {
            apply(Mode::Go, location, {});
        }
    });
}

QString AppRouter::currentLocation() const
{
    const RouterPage *page = top();
    return page ? page->location : QString();
}

std::optional<ShellState> AppRouter::shellState(ShellKind shell) const
{
    const auto found = m_shells.constFind(static_cast<int>(shell));
    if (found == m_shells.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

QCoro::Task<void> AppRouter::settled()
{
    QPointer<AppRouter> self(this);
    // Loops because a new request may start between a wake-up and this check.
    while (self && self->m_pending) {
        co_await self->m_settledWaiters.wait();
    }
}

void AppRouter::start(Request request)
{
    m_pending = request;
    // The pre-increment gives this run a generation no earlier run holds.
    run(++m_generation, std::move(request));
}

QCoro::Task<void> AppRouter::run(int generation, Request request)
{
    QPointer<AppRouter> self(this);
    QString location = request.location;
    int redirects = 0;
    while (true) {
        std::optional<QString> target;
        try {
            // The rule returns nullopt to let the navigation through, or a new location.
            target = co_await m_redirect(location);
        } catch (const std::exception &) {
            target.reset(); // a failing rule lets the navigation through
        }
        // A superseded run returns without finish, since the newer run owns m_pending.
        if (!self || generation != self->m_generation) {
            co_return;
        }
        // Redirecting to the same location also ends the loop.
        if (!target || *target == location) {
            break;
        }
        // With a limit of 3, a fourth consecutive redirect shows the error page instead of
        // following it.
        if (++redirects > m_redirectLimit) {
            showError(request.location, QStringLiteral("Too many redirects (more than %1) from %2")
                                            .arg(m_redirectLimit)
                                            .arg(request.location));
            finish();
            co_return;
        }
        location = *target;
    }
    if (redirects > 0) {
        // The rule sent us elsewhere (a landing place: "/", a portal, the reset screen ...):
        // that replaces the history, and the attached object belonged to the original target.
        apply(Mode::Go, location, {});
    } else if (request.mode != Mode::Refresh) {
        // Refresh without a redirect leaves the history as it is.
        apply(request.mode, location, request.extra);
    }
    finish();
}

void AppRouter::finish()
{
    m_pending.reset();
    m_settledWaiters.notifyAll();
}

RouterPage AppRouter::pageFor(const RouteMatch &match)
{
    RouterPage page;
    // Ids increase monotonically, so a new page never reuses an older id.
    page.id = m_nextPageId++;
    page.match = match;
    page.location = match.location;
    if (match.route->shell != ShellKind::None) {
        page.kind = RouterPage::Kind::Shell;
        page.shell = match.route->shell;
    }
    return page;
}

void AppRouter::apply(Mode mode, const QString &location, const QVariant &extra)
{
    auto match = matchLocation(m_routes, location);
    if (!match) {
        showError(location, QStringLiteral("No page at %1").arg(location));
        return;
    }
    match->extra = extra;
    const ShellKind shell = match->route->shell;

    if (shell != ShellKind::None) {
        // The tab list is sized to the shell's tab paths before the matched tab records this
        // location.
        ShellState &state = m_shells[static_cast<int>(shell)];
        const qsizetype tabCount = shellTabPaths(shell).size();
        if (state.tabs.size() != tabCount) {
            state.tabs.resize(tabCount);
        }
        state.currentTab = match->route->tab;
        state.tabs[match->route->tab] = *match;
    }

    // A shell already in the history is reused so that its tabs keep their places.
    qsizetype shellAt = -1;
    if (shell != ShellKind::None) {
        // Without a break, the highest matching index is kept.
        for (qsizetype i = 0; i < m_pages.size(); ++i) {
            if (m_pages.at(i).kind == RouterPage::Kind::Shell && m_pages.at(i).shell == shell) {
                shellAt = i;
            }
        }
    }

    QList<RouterPage> pages = m_pages;
    if (mode == Mode::Go) {
        // Go keeps the existing shell page and its id, so its tabs keep their places while the
        // history becomes that page alone.
        if (shellAt >= 0) {
            RouterPage page = pages.at(shellAt);
            page.match = *match;
            page.location = location;
            pages = {page};
        } else {
            pages = {pageFor(*match)};
        }
    } else if (shellAt >= 0 && shellAt == pages.size() - 1) {
        // Opening a tab of the shell that is on top switches the tab in place.
        pages.last().match = *match;
        pages.last().location = location;
    } else {
        RouterPage page = pageFor(*match);
        // Replace on an empty history appends instead.
        if (mode == Mode::Replace && !pages.isEmpty()) {
            pages.last() = page;
        } else {
            pages.append(page);
        }
    }
    m_pages = pages;
    forgetShellsNotIn(m_pages);
    Q_EMIT changed();
}

void AppRouter::showError(const QString &location, const QString &message)
{
    RouterPage page;
    page.id = m_nextPageId++;
    page.kind = RouterPage::Kind::Error;
    page.location = location;
    page.errorMessage = message;
    // An error page replaces the whole history.
    m_pages = {page};
    forgetShellsNotIn(m_pages);
    Q_EMIT changed();
}

void AppRouter::forgetShellsNotIn(const QList<RouterPage> &pages)
{
    // Shells no longer in the history lose their remembered tabs, so reopening one starts from
    // default paths.
    for (auto it = m_shells.begin(); it != m_shells.end();) {
        const bool present = std::any_of(pages.begin(), pages.end(), [&](const RouterPage &page) {
            return page.kind == RouterPage::Kind::Shell && static_cast<int>(page.shell) == it.key();
        });
        it = present ? std::next(it) : m_shells.erase(it);
    }
}

} // namespace lumivra
