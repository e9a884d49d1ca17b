/*
 * Maps language codes to their tip tables and picks one audience's list, falling back to English.
 * It also gives each audience's title and reads the route parameter.
 */
#include "features/shared/daily_tips/content/DailyTipsContent.h"

#include "features/shared/daily_tips/content/DailyTipsLanguages.h"

namespace lumivra {
namespace {

struct LanguageTips {
    QStringView code;
    const DailyTipsLanguage *tips;
};

// Searched in order by exact code; codes not listed here go straight to the English list.
constexpr LanguageTips kLanguages[] = {
    {.code = u"en", .tips = &daily_tips_content::kEnglish},
    {.code = u"es", .tips = &daily_tips_content::kSpanish},
    {.code = u"af", .tips = &daily_tips_content::kAfrikaans},
    {.code = u"zu", .tips = &daily_tips_content::kZulu},
    {.code = u"st", .tips = &daily_tips_content::kSesotho},
};

std::span<const char *const> listFor(const DailyTipsLanguage &tips, DailyTipsAudience audience)
{
    switch (audience) {
    case DailyTipsAudience::agent:
        return tips.agent;
    case DailyTipsAudience::teacher:
        return tips.teacher;
    case DailyTipsAudience::parent:
        return tips.parent;
    }
    // Reached only by a value outside the three enumerators, which is answered like the agents.
    return tips.agent;
}

} // namespace

std::span<const char *const> dailyTips(DailyTipsAudience audience, QStringView languageCode)
{
    for (const LanguageTips &language : kLanguages) {
        if (language.code == languageCode) {
            const auto tips = listFor(*language.tips, audience);
            // A language whose list for this audience is empty falls through to English rather
            // than showing no tips.
            if (!tips.empty()) {
                return tips;
            }
        }
    }
    return listFor(daily_tips_content::kEnglish, audience);
}

const char *dailyTipsTitle(DailyTipsAudience audience)
{
    switch (audience) {
    case DailyTipsAudience::agent:
        return "Vey Ambassador Daily";
    case DailyTipsAudience::teacher:
        return "Growth Mindset";
    case DailyTipsAudience::parent:
        return "Parenting Daily";
    }
    return "Vey Ambassador Daily";
}

DailyTipsAudience dailyTipsAudienceForRoute(QStringView parameter)
{
    // Comparisons are exact and case-sensitive, so "Parent" also selects the agents.
    if (parameter == u"parent") {
        return DailyTipsAudience::parent;
    }
    if (parameter == u"teacher") {
        return DailyTipsAudience::teacher;
    }
    return DailyTipsAudience::agent;
}

} // namespace lumivra
