#include "features/shared/daily_tips/content/DailyTipsContent.h"

#include "features/shared/daily_tips/content/DailyTipsLanguages.h"

namespace lumivra {
namespace {

struct LanguageTips {
    QStringView code;
    const DailyTipsLanguage *tips;
};

constexpr LanguageTips kLanguages[] = {
    {u"en", &daily_tips_content::kEnglish},
    {u"es", &daily_tips_content::kSpanish},
    {u"af", &daily_tips_content::kAfrikaans},
    {u"zu", &daily_tips_content::kZulu},
    {u"st", &daily_tips_content::kSesotho},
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
    return tips.agent;
}

} // namespace

std::span<const char *const> dailyTips(DailyTipsAudience audience, QStringView languageCode)
{
    for (const LanguageTips &language : kLanguages) {
        if (language.code == languageCode) {
            const auto tips = listFor(*language.tips, audience);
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
    if (parameter == u"parent") {
        return DailyTipsAudience::parent;
    }
    if (parameter == u"teacher") {
        return DailyTipsAudience::teacher;
    }
    return DailyTipsAudience::agent;
}

} // namespace lumivra
