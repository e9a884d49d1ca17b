#pragma once

#include "core/router/RouteDef.h"
#include "core/router/RouterPage.h"
#include "core/state/Notifier.h"

#include "CoroWaitQueue.h"

#include <QHash>
#include <QList>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace lumivra {

// Navigation by path. Every navigation first runs the redirect rule
// (asynchronously; the new page appears only when it has decided), at most
// `redirectLimit` redirects in a row, then resolves the path against the route
// table. go() replaces the history, push() opens on top, pushReplacement()
// replaces the top page, pop() closes it. Locations inside a tabbed shell keep
// one location per tab. A redirected navigation replaces the history. A newer
// navigation makes an older, still-deciding one void. `changed` fires whenever the pages change.
class AppRouter final : public Notifier {
    Q_OBJECT
public:
    using Redirect = std::function<QCoro::Task<std::optional<QString>>(QString location)>;

    AppRouter(const QList<RouteDef> &routes, Redirect redirect, int redirectLimit = 5,
              const QString &initialLocation = QStringLiteral("/"), QObject *parent = nullptr);

    void go(const QString &location, const QVariant &extra = {});
    void push(const QString &location, const QVariant &extra = {});
    void pushReplacement(const QString &location, const QVariant &extra = {});
    // Closes the top page; false (and nothing changes) when it is the only one.
    bool pop();
    [[nodiscard]] bool canPop() const { return m_pages.size() > 1; }
    // Switches a shell to tab `index` (the tab's own location, else its first page).
    void goToTab(ShellKind shell, int index);
    // Runs the redirect rule again for the current location (or restarts the
    // navigation still deciding).
    void refresh();
    // When no page is shown yet and the first navigation is still deciding after
    // `graceMs` (the rule waits for a slow or silent network), shows `location`,
    // a page anyone may see, until the rule has decided; its answer then applies.
    void showWhileDeciding(const QString &location, int graceMs);

    [[nodiscard]] const QList<RouterPage> &pages() const { return m_pages; }
    [[nodiscard]] const RouterPage *top() const { return m_pages.isEmpty() ? nullptr : &m_pages.last(); }
    [[nodiscard]] QString currentLocation() const;
    [[nodiscard]] std::optional<ShellState> shellState(ShellKind shell) const;
    [[nodiscard]] bool isNavigating() const { return m_pending.has_value(); }
    // Completes once no navigation is deciding (tests, start-up measurement).
    QCoro::Task<void> settled();

private:
    enum class Mode { Go, Push, Replace, Refresh };
    struct Request {
        Mode mode;
        QString location;
        QVariant extra;
    };

    void start(Request request);
    QCoro::Task<void> run(int generation, Request request);
    void apply(Mode mode, const QString &location, const QVariant &extra);
    void showError(const QString &location, const QString &message);
    RouterPage pageFor(const RouteMatch &match);
    void forgetShellsNotIn(const QList<RouterPage> &pages);
    void finish();

    QList<RouteDef> m_routes;
    Redirect m_redirect;
    int m_redirectLimit;
    QList<RouterPage> m_pages;
    QHash<int, ShellState> m_shells; // by ShellKind
    std::optional<Request> m_pending;
    int m_generation = 0;
    int m_nextPageId = 1;
    CoroWaitQueue m_settledWaiters;
};

} // namespace lumivra
