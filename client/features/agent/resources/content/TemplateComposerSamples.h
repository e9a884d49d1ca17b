#pragma once

#include "features/shared/content/LocaleTable.h"

#include <string_view>

namespace lumivra {

// Sample texts shown in the business-card and poster fields (and drawn on
// the picture) while a field is empty.
struct TemplateComposerSamples {
    const char *nameHint;
    const char *emailHint;
};

namespace content_en {
const TemplateComposerSamples &templateComposerSamples();
}

inline const TemplateComposerSamples &templateComposerSamplesFor(std::string_view languageCode)
{
    static constexpr LocaleEntry<const TemplateComposerSamples &(*)()> byLocale[] = {
        {.code = "en", .value = &content_en::templateComposerSamples},
    };
    return pickLocale(byLocale, languageCode)();
}

} // namespace lumivra
