/*
 * Turns backend leaderboard rows into LeaderboardEntry values, and derives the per-rank badge
 * colours and the sales caption that the leaderboard cards display.
 */
#include "features/agent/leaderboard/LeaderboardEntry.h"

#include "core/theme/ThemeColors.h"

namespace lumivra {

namespace {

// Medal colours for ranks 1 to 3 and the brand blues for every other rank, all from the theme
// palette.
constexpr QRgb kGold = theme_colors::medalGold;
constexpr QRgb kSilver = theme_colors::medalSilver;
constexpr QRgb kBronze = theme_colors::tierBronze;
constexpr QRgb kBlue = theme_colors::brand;
constexpr QRgb kLightBlue = theme_colors::brandPale;

// Accepts a number sent either as a JSON number or as a numeric string, and truncates it toward
// zero: 12.9 and "12.9" both give 12. An unparsable string or a missing key gives 0.
int wholeNumber(const QJsonValue &value)
{
    if (value.isString()) {
        return static_cast<int>(value.toString().toDouble());
    }
    return static_cast<int>(value.toDouble());
}

} // namespace

LeaderboardEntry LeaderboardEntry::fromJson(const QJsonObject &json)
{
    LeaderboardEntry entry;
    entry.agentId = json.value(QStringLiteral("agent_id")).toString();
    const QString name = json.value(QStringLiteral("display_name")).toString();
    // An empty or absent display_name falls back to the literal "Agent", which is not localized.
    entry.displayName = name.isEmpty() ? QStringLiteral("Agent") : name;
    entry.salesCount = wholeNumber(json.value(QStringLiteral("sales_count")));
    entry.rank = wholeNumber(json.value(QStringLiteral("rank")));
    return entry;
}

// Ranks 1, 2 and 3 get a medal-coloured badge with white text and medal-coloured sales. Rank 0,
// negative ranks and anything above 3 fall to the light-blue default.
RankColors rankColors(int rank)
{
    switch (rank) {
    case 1:
        return {QColor(kGold), QColor(Qt::white), QColor(kGold)};
    case 2:
        return {QColor(kSilver), QColor(Qt::white), QColor(kSilver)};
    case 3:
        return {QColor(kBronze), QColor(Qt::white), QColor(kBronze)};
    default:
        return {QColor(kLightBlue), QColor(kBlue), QColor(kBlue)};
    }
}

QString salesLabel(int count, const QString &sale, const QString &sales)
{
    // Only a count of exactly 1 takes the singular word. The number is printed unlocalized,
    // followed by a single space.
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? sale : sales);
}

} // namespace lumivra
