/*
 * Helpers and a watcher for walking the route table. sampleLocation fills a pattern's parameters
 * with sample values, visitorsFor picks who may open a route, and RouteWalker navigates and waits
 * for the screen to settle. The walker takes paint times of the root window from an
 * application-wide event filter, and answer times and failures from the backend client's network
 * manager. visit combines those timestamps to decide when a frame with data was painted. It then
 * inspects the shown widget for the router's error page or for placeholder screens. The walker
 * holds a reference to its VeyApp, so it must not outlive it.
 */
#include "RouteWalk.h"

#include "app/RouterView.h"
#include "app/VeyApp.h"
#include "app/routes/RouterErrorPage.h"
#include "core/router/AppRoutes.h"
#include "core/router/RouteMatch.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/Supabase.h"
#include "core/widgets/ComingSoonScreen.h"

#include "CoroSync.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

#include <algorithm>

namespace lumivra::testing {

namespace {

// Values for the path parameters of the route table. Ids that name rows need the
// seeded rows; the rest only need to be well-formed.
QString sampleValue(const QString &parameter)
{
    // "title" is stored already percent-encoded because it goes straight into a path.
    static const QMap<QString, QString> samples{
        {QStringLiteral("title"), QStringLiteral("Vey%20Game")},
        {QStringLiteral("audience"), QStringLiteral("student")},
        {QStringLiteral("role"), QStringLiteral("teacher")},
        {QStringLiteral("categoryId"), QStringLiteral("short_vowels")},
        {QStringLiteral("videoId"), QStringLiteral("short_vowels_1")},
        {QStringLiteral("lessonId"), QStringLiteral("reading_1")},
        {QStringLiteral("key"), QStringLiteral("learning_style")},
    };
    // Any parameter not listed, e.g. ":classId", gets this well-formed UUID.
    return samples.value(parameter, QStringLiteral("00000000-0000-0000-0000-000000000001"));
}

bool isPortalHome(const RouteDef &route) { return route.portalHome.has_value(); }

std::optional<PortalRole> roleOfPath(const QString &pattern)
{
    for (PortalRole role : allPortalRoles()) {
        const QString base = routeBase(role);
        // Matches the base exactly or followed by a slash, so "/student/x" belongs to the student
        // role but "/studentx" does not.
        if (pattern == base || pattern.startsWith(base + QLatin1Char('/'))) {
            return role;
        }
    }
    return std::nullopt;
}

// Returns root itself when it is a visible Widget. Otherwise it returns the first visible
// descendant of that type in findChildren order, or nullptr.
template <class Widget> Widget *visibleChild(QWidget *root)
{
    if (auto *self = qobject_cast<Widget *>(root); self && self->isVisible()) {
        return self;
    }
    for (Widget *child : root->findChildren<Widget *>()) {
        if (child->isVisible()) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

QString Visitor::name() const
{
    switch (kind) {
    case Kind::TestRun:
        return QStringLiteral("test run");
    case Kind::SignedOut:
        return QStringLiteral("signed out");
    case Kind::Role:
        break;
    }
    // Role visitors fall through to the stored name of their role.
    return storedName(role);
}

QString sampleLocation(const RouteDef &route, const Visitor &visitor)
{
    // "/teacher/class/:classId" splits into "", "teacher", "class" and ":classId". Only the last
    // is replaced, and the leading empty segment puts the slash back on join.
    QStringList segments = route.pattern.split(QLatin1Char('/'));
    for (QString &segment : segments) {
        if (segment.startsWith(QLatin1Char(':'))) {
            segment = sampleValue(segment.mid(1));
        }
    }
    QString location = segments.join(QLatin1Char('/'));
    // An empty pattern joins to an empty string, which becomes "/".
    if (location.isEmpty()) {
        location = QStringLiteral("/");
    }
    // Only portal homes opened in a test run get the query.
    if (visitor.kind == Visitor::Kind::TestRun && isPortalHome(route)) {
        location += QStringLiteral("?testRun=true");
    }
    return location;
}

QList<Visitor> visitorsFor(const RouteDef &route)
{
    // Public paths are opened signed out only.
    if (publicPaths().contains(route.pattern)) {
        return {Visitor{.kind = Visitor::Kind::SignedOut}};
    }
    if (route.pattern == QStringLiteral("/reset-required")) {
        return {}; // only a profile that must reset its password stays there
    }
    // /coaching is opened signed out and as every role.
    if (route.pattern == QStringLiteral("/coaching")) {
        QList<Visitor> visitors{Visitor{.kind = Visitor::Kind::SignedOut}};
        for (PortalRole role : allPortalRoles()) {
            visitors.append(Visitor{.kind = Visitor::Kind::Role, .role = role});
        }
        return visitors;
    }
    // Paths under a role's base are opened only as that role.
    if (const auto role = roleOfPath(route.pattern)) {
        return {Visitor{.kind = Visitor::Kind::Role, .role = *role}};
    }
    // Every other route is shared by all roles but not opened signed out.
    QList<Visitor> visitors;
    for (PortalRole role : allPortalRoles()) {
        visitors.append(Visitor{.kind = Visitor::Kind::Role, .role = role});
    }
    return visitors;
}

RouteWalker::RouteWalker(VeyApp &root) : m_root(root)
{
    // All timestamps below are milliseconds on this clock, which starts with the walker.
    m_clock.start();
    // Filtering the whole application sees every widget's paint events. eventFilter keeps only
    // those in the root window.
    qApp->installEventFilter(this);
    connect(supabase().network(), &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
        // Every finished reply moves the answer time, even a canceled or failed one.
        m_lastAnswer = m_clock.elapsed();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::OperationCanceledError) {
            return; // a screen that went away stopped its own request
        }
        // A status of 400 or above is recorded, and so is status 0 with a network error, such as a
        // refused connection. peek shows up to 300 bytes of the body without consuming them.
        if (status >= 400 || (status == 0 && reply->error() != QNetworkReply::NoError)) {
            m_failedRequests.append({status, QStringLiteral("%1 answered %2: %3")
                                                 .arg(reply->url().path())
                                                 .arg(status)
                                                 .arg(QString::fromUtf8(reply->peek(300)))});
        }
    });
}

// The filter is removed so the application stops calling a destroyed walker.
RouteWalker::~RouteWalker() { qApp->removeEventFilter(this); }

bool RouteWalker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // Paints in other top-level windows, such as separately windowed dialogs, are ignored.
        if (widget->window() == &m_root) {
            m_lastPaint = m_clock.elapsed();
        }
    }
    return QObject::eventFilter(watched, event);
}

int RouteWalker::runningRequests() const
{
    int running = 0;
    // Only replies that are still children of the manager and still running are counted.
    for (QNetworkReply *reply : supabase().network()->findChildren<QNetworkReply *>()) {
        running += reply->isRunning() ? 1 : 0;
    }
    return running;
}

RouteVisit RouteWalker::visit(const QString &location, bool placeholderExpected, int timeoutMs)
{
    RouteVisit visit;
    visit.location = location;
    // Cleared here so that each visit reports only the failed requests that were recorded since it
    // started.
    m_failedRequests.clear();
    AppRouter &router = routerProvider();
    const qint64 start = m_clock.elapsed();
    router.go(location);
    // runSync blocks until the router has settled, before any waiting for data begins.
    runSync(router.settled());
    // Done when no request runs and a frame was painted after the last answer (or, when an answer
    // changed nothing on screen, a while has passed since it), and nothing started for a short while.
    constexpr qint64 quietMs = 60;
    constexpr qint64 unchangedMs = 300;
    qint64 quietSince = -1;
    while (m_clock.elapsed() - start < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = m_clock.elapsed();
        // Take start 1000 and a last answer at 1200. A paint at 1150 does not count until a paint
        // at or after 1200, or until now reaches 1500, because 1150 is after start.
        const qint64 dataAt = std::max(start, m_lastAnswer);
        const bool painted = m_lastPaint >= dataAt || (m_lastPaint > start && now - dataAt >= unchangedMs);
        // All three conditions must hold for quietMs without a break; any running request or
        // missing paint resets quietSince.
        if (runningRequests() == 0 && router.top() != nullptr && painted) {
            if (quietSince < 0) {
                quietSince = now;
            } else if (now - quietSince >= quietMs) {
                // The reported time runs from start to the last paint, not to the end of the quiet
                // period.
                visit.dataFrameMs = static_cast<double>(m_lastPaint - start);
                break;
            }
        } else {
            quietSince = -1;
        }
        QThread::usleep(500);
    }
    // A value still at -1 means the loop timed out.
    if (visit.dataFrameMs < 0) {
        visit.failures.append(QStringLiteral("no frame with data within %1 ms").arg(timeoutMs));
    }
    visit.shown = router.currentLocation();
    visit.failedRequests = m_failedRequests;
    QWidget *top = m_root.routerView()->topWidget();
    if (top == nullptr) {
        visit.failures.append(QStringLiteral("nothing shown"));
        // With no top widget, no further checks are possible.
        return visit;
    }
    if (visibleChild<RouterErrorPage>(top) != nullptr) {
        visit.failures.append(QStringLiteral("the router's error page"));
    }
    // A placeholder is any visible descendant ComingSoonScreen with notBuiltYet set, or the top
    // widget itself being one, whose visibility is not checked.
    for (ComingSoonScreen *screen : top->findChildren<ComingSoonScreen *>()) {
        visit.placeholder = visit.placeholder || (screen->isVisible() && screen->property("notBuiltYet").toBool());
    }
    if (auto *self = qobject_cast<ComingSoonScreen *>(top)) {
        visit.placeholder = visit.placeholder || self->property("notBuiltYet").toBool();
    }
    // Only paths are compared, so a different query is not a redirect. A placeholder reached by
    // redirect is not blamed on this route.
    const bool redirected = locationPath(visit.shown) != locationPath(location);
    if (visit.placeholder && !placeholderExpected && !redirected) {
        visit.failures.append(QStringLiteral("a placeholder for a route not marked as not built yet"));
    }
    return visit;
}

} // namespace lumivra::testing
