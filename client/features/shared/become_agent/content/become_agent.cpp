#include "features/shared/become_agent/content/BecomeAgentContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
constexpr LocaleEntry<const BecomeAgentContent &(*)()> kBecomeAgentByLocale[] = {
    {"en", &content_en::becomeAgent},
    {"es", &content_es::becomeAgent},
    {"af", &content_af::becomeAgent},
    {"zu", &content_zu::becomeAgent},
    {"st", &content_st::becomeAgent},
};
} // namespace

const BecomeAgentContent &becomeAgentContentFor(std::string_view languageCode)
{
    return pickLocale(kBecomeAgentByLocale, languageCode)();
}

} // namespace lumivra
