#pragma once

#include <QStringView>

#include <span>

namespace lumivra {

// The three audiences of the tip-of-the-day pager, in their fixed order.
enum class DailyTipsAudience { agent, teacher, parent };

// One language's tips. Every text is UTF-8, one or two sentences long.
struct DailyTipsLanguage {
    std::span<const char *const> agent;
    std::span<const char *const> teacher;
    std::span<const char *const> parent;
};

// The audience's tips in `languageCode`; English when that language has no list of its own.
std::span<const char *const> dailyTips(DailyTipsAudience audience, QStringView languageCode);

// The pager's title, the same English text in every language.
const char *dailyTipsTitle(DailyTipsAudience audience);

// The audience named by the "/daily-tips/:audience" route: "parent", "teacher", anything else the agents.
DailyTipsAudience dailyTipsAudienceForRoute(QStringView parameter);

} // namespace lumivra
