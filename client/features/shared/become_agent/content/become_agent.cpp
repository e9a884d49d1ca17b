/*
 * Chooses the become-agent content for a language code from five per-language files.
 */
#include "features/shared/become_agent/content/BecomeAgentContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
// Holds getters rather than content, so each language's data stays in its own file; the chosen
// getter is called at once below.
constexpr LocaleEntry<const BecomeAgentContent &(*)()> kBecomeAgentByLocale[] = {
    {.code = "en", .value = &content_en::becomeAgent},
    {.code = "es", .value = &content_es::becomeAgent},
    {.code = "af", .value = &content_af::becomeAgent},
    {.code = "zu", .value = &content_zu::becomeAgent},
    {.code = "st", .value = &content_st::becomeAgent},
};
} // namespace

const BecomeAgentContent &becomeAgentContentFor(std::string_view languageCode)
{
    return pickLocale(kBecomeAgentByLocale, languageCode)();
}

} // namespace lumivra
