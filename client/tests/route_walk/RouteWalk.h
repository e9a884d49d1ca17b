#pragma once

#include "core/auth/PortalRole.h"
#include "core/router/RouteDef.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumivra {
class VeyApp;
}

namespace lumivra::testing {

// Who opens a route: a signed-in role, a signed-out visitor, or a test run.
struct Visitor {
    enum class Kind { Role, SignedOut, TestRun };
    Kind kind = Kind::TestRun;
    PortalRole role = PortalRole::Student;
    [[nodiscard]] QString name() const;
};

// One route opened by one visitor.
struct RouteVisit {
    QString location;     // as navigated
    QString shown;        // where the router ended (after redirects)
    bool placeholder = false;
    double dataFrameMs = -1; // navigation to the first frame painted after the last answer
    QStringList failures;    // error pages, unexpected placeholders, time-outs
    // Requests answered with an error (status 0: no answer), with what they were.
    QList<QPair<int, QString>> failedRequests;
};

// The location a walk opens for a route: every parameter replaced by a sample value
// (portal homes in a test run carry "?testRun=true", as the landing page opens them).
QString sampleLocation(const RouteDef &route, const Visitor &visitor);
// The visitors a route is opened as, besides the test run: its role for a role's
// paths, signed-out visitors for the public paths, every role for shared routes.
QList<Visitor> visitorsFor(const RouteDef &route);

// Opens routes in a shown VeyApp and watches the backend client's requests and the
// window's paint events.
class RouteWalker final : public QObject {
    Q_OBJECT
public:
    explicit RouteWalker(VeyApp &root);
    ~RouteWalker() override;

    // Navigates to `location` and waits until the router settled, no request is
    // running and a frame was painted after the last answer (at most `timeoutMs`).
    RouteVisit visit(const QString &location, bool placeholderExpected, int timeoutMs = 10000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] int runningRequests() const;

    VeyApp &m_root;
    QElapsedTimer m_clock;
    qint64 m_lastPaint = -1;
    qint64 m_lastAnswer = -1;
    QList<QPair<int, QString>> m_failedRequests;
};

} // namespace lumivra::testing
