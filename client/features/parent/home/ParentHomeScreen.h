#pragma once

#include "core/auth/Profile.h"

#include <QWidget>

#include <functional>

namespace lumivra {

class PortalHomePage;

// The parent portal's home ("/parent"): the header, the family entries
// (children, coaching, tips, messaging, child's messages, preview, game
// progress), the child's plan and the agent programme.
class ParentHomeScreen final : public QWidget {
    Q_OBJECT
public:
    // `messagingAction` replaces the "/messaging" entry (the portal preview's sample messaging).
    ParentHomeScreen(const Profile &profile, std::function<void(QWidget *home)> messagingAction = {},
                     QWidget *parent = nullptr);

    [[nodiscard]] PortalHomePage *page() const { return m_page; }
    // The "Messaging" tile's action.
    void openMessaging();

private:
    std::function<void(QWidget *home)> m_messagingAction;
    PortalHomePage *m_page;
};

} // namespace lumivra
