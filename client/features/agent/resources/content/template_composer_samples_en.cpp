/*
 * Provides the English sample name and e-mail that are shown, and drawn on the picture, while a
 * business-card or poster field is empty. They are returned by reference to a constexpr table.
 */
#include "features/agent/resources/content/TemplateComposerSamples.h"

namespace lumivra::content_en {

namespace {
constexpr TemplateComposerSamples kSamples = {
    .nameHint = "Alex Johnson",
    .emailHint = "alex.johnson@example.com",
};
} // namespace

const TemplateComposerSamples &templateComposerSamples()
{
    return kSamples;
}

} // namespace lumivra::content_en
