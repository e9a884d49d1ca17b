#pragma once

#include "core/auth/Profile.h"

#include <QWidget>

#include <functional>

namespace lumivra {

class PortalHomePage;

// The teacher portal's home ("/teacher"): the header and the entries into tips,
// messaging (Platinum), the agent programme, the student preview and game progress.
class TeacherHomeScreen final : public QWidget {
    Q_OBJECT
public:
    // `messagingAction` replaces the gated "/messaging" entry (the portal preview's sample messaging).
    TeacherHomeScreen(const Profile &profile, std::function<void(QWidget *home)> messagingAction = {},
                      QWidget *parent = nullptr);

    [[nodiscard]] PortalHomePage *page() const { return m_page; }
    // The "Messaging" tile's action.
    void openMessaging();

private:
    Profile m_profile;
    std::function<void(QWidget *home)> m_messagingAction;
    PortalHomePage *m_page;
};

} // namespace lumivra
