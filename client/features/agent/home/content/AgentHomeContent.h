#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the agent portal's home. The back tile reads
// backToMy + role label + portalSuffix.
struct AgentHomeContent {
    QString hello;
    QString settings;
    QString backToMy;
    QString portalSuffix;
    QString howToBecome;
    QString yourAgency;
    QString leaderboard;
    QString leaderboardSubtitle;
    QString leaderboardFeature;
    QString leaderboardDescription;
    QString ledger;
    QString ledgerSubtitle;
    QString extraResources;
    QString extraResourcesSubtitle;
    QString resources;
    QString dailyTips;
    QString demoPortals;
    QString demoPortalsSubtitle;
};

const LocalizedMap<AgentHomeContent> &agentHomeContent();

} // namespace lumivra
