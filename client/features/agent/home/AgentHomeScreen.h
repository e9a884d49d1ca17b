#pragma once

#include "core/auth/Profile.h"
#include "core/widgets/portal/PortalHomeLayout.h"

#include <QWidget>

namespace lumivra {

namespace widgets {
class ActionTile;
class PortalTutorialTrigger;
} // namespace widgets

// The agent portal's home: a greeting (the portal header for Platinum agents),
// a way back for users of another role, the agency and resources tiles, and
// the agent tutorial. The leaderboard needs Platinum.
class AgentHomeScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AgentHomeScreen(const Profile &profile, QWidget *parent = nullptr);

    // Tiles by key: "backToPortal", "howToBecome", "leaderboard", "ledger", "extraResources", "dailyTips",
    // "demoPortals" (the first two only when they apply).
    [[nodiscard]] widgets::ActionTile *tile(const QString &key) const { return m_tiles.value(key); }
    [[nodiscard]] widgets::PortalTutorialTrigger *tutorialTrigger() const { return m_trigger; }

private:
    QWidget *greetingRow(QWidget *parent) const;
    void openLeaderboard();

    Profile m_profile;
    portal_home::TileIndex m_tiles;
    widgets::PortalTutorialTrigger *m_trigger;
};

} // namespace lumivra
