#pragma once

#include "core/auth/Profile.h"
#include "core/router/RouteMatch.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace lumivra {

// A portal home ("/student", "/teacher", ...): with "?testRun=true" the home
// of the test-run guest at once; otherwise the signed-in profile's home,
// with a centred progress indicator while it loads (or when there is none)
// and "Could not load your profile: " with the error when it failed. A
// reload keeps the home on screen and rebuilds it only when the profile changed.
class PortalRouteBuilder final : public QWidget {
    Q_OBJECT
public:
    PortalRouteBuilder(PortalRole role, RouteMatch match, QWidget *parent = nullptr);

    enum class Showing { Progress, Failure, Home };
    [[nodiscard]] Showing showing() const { return m_showing; }
    [[nodiscard]] QWidget *content() const { return m_content; }

private:
    void rebuild();
    void setContent(QWidget *content, Showing showing);

    PortalRole m_role;
    RouteMatch m_match;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_content;
    Showing m_showing = Showing::Progress;
    std::optional<Profile> m_shownProfile;
};

} // namespace lumivra
