#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>

namespace lumivra {

// One agent on the leaderboard ("agent_leaderboard"); ranks and ties are the backend's.
struct LeaderboardEntry {
    QString agentId;
    QString displayName;
    int salesCount = 0;
    int rank = 0;

    // "Agent" when the name is missing; numbers are truncated to integers.
    static LeaderboardEntry fromJson(const QJsonObject &json);
};

// The badge of a rank: gold, silver and bronze with white text for the first
// three, a light blue tint with blue text for any other.
struct RankColors {
    QColor badge;
    QColor text;
    QColor salesText; // the medal colour, or blue
};
RankColors rankColors(int rank);

// "1 sale", "0 sales", "2 sales" (in the given words).
QString salesLabel(int count, const QString &sale, const QString &sales);

} // namespace lumivra
