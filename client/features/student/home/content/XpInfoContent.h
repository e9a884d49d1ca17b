/*
 * Declares the texts of the XP info dialog, plus one accessor per language namespace and a pick by
 * language code. The dialog converts each C string with QString::fromUtf8. The rules are a
 * fixed-size array, so every language supplies exactly five lines.
 */
#pragma once

#include "features/shared/content/LocaleTable.h"

#include <array>
#include <string_view>

namespace lumivra {

// Texts of the "What is XP?" dialog.
struct XpInfoContent {
    const char *title;
    const char *whatIsIt;
    const char *howHeading;
    const char *howText;
    const char *rulesHeading;
    // The dialog builds one XpRule row for each of the five entries.
    std::array<const char *, 5> rules;
    const char *gotIt;
};

namespace content_en {
const XpInfoContent &xpInfo();
}
namespace content_es {
const XpInfoContent &xpInfo();
}
namespace content_af {
const XpInfoContent &xpInfo();
}
namespace content_zu {
const XpInfoContent &xpInfo();
}
namespace content_st {
const XpInfoContent &xpInfo();
}

// Only the accessor that pickLocale chooses is called, after the pick.
inline const XpInfoContent &xpInfoContentFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const XpInfoContent &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::xpInfo},
        {.code = "es", .value = &content_es::xpInfo},
        {.code = "af", .value = &content_af::xpInfo},
        {.code = "zu", .value = &content_zu::xpInfo},
        {.code = "st", .value = &content_st::xpInfo},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
