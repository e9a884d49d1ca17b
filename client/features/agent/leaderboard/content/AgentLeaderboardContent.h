#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the agents' leaderboard.
struct AgentLeaderboardContent {
    QString title;
    QString empty;
    QString loadFailed;
    QString youSuffix;
    QString sale;
    QString sales;
};

const LocalizedMap<AgentLeaderboardContent> &agentLeaderboardContent();

} // namespace lumivra
