#pragma once

#include "core/auth/Profile.h"
#include "core/widgets/portal/PortalHomeLayout.h"

#include <QWidget>

#include <functional>

namespace lumivra {

namespace widgets {
class ActionTile;
class PortalTutorialTrigger;
} // namespace widgets

// The school portal's home: the header, the rosters, agency, newsletters and
// messaging, inside the school tutorial's trigger.
class SchoolHomeScreen final : public QWidget {
    Q_OBJECT
public:
    // `openMessaging` replaces the messaging tile's "/messaging" (the portal preview passes one).
    using MessagingAction = std::function<void(QWidget *home)>;

    explicit SchoolHomeScreen(const Profile &profile, MessagingAction openMessaging = {}, QWidget *parent = nullptr);

    // Tiles by key: "manageTeachers", "manageStudents", "manageParents", "agency", "newsletters", "messaging".
    [[nodiscard]] widgets::ActionTile *tile(const QString &key) const { return m_tiles.value(key); }
    [[nodiscard]] widgets::PortalTutorialTrigger *tutorialTrigger() const { return m_trigger; }

private:
    void openMessaging();

    MessagingAction m_openMessaging;
    portal_home::TileIndex m_tiles;
    widgets::PortalTutorialTrigger *m_trigger;
};

} // namespace lumivra
