/*
 * Maps language codes to functions that return that language's RoleTermsContent, then picks one
 * role's list of sections. Matching a code and handling an unknown code are left to pickLocale.
 */
#include "features/shared/terms/content/TermsSection.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {
// Stores function pointers rather than the content itself, so only the chosen language's accessor
// is called.
constexpr LocaleEntry<const RoleTermsContent &(*)()> kRoleTermsByLocale[] = {
    {.code = "en", .value = &content_en::roleTerms},
    {.code = "es", .value = &content_es::roleTerms},
    {.code = "af", .value = &content_af::roleTerms},
    {.code = "zu", .value = &content_zu::roleTerms},
    {.code = "st", .value = &content_st::roleTerms},
};
} // namespace

const RoleTermsContent &roleTermsContentFor(std::string_view languageCode)
{
    // pickLocale returns the stored function pointer, and the trailing () calls it to get that
    // language's tables.
    return pickLocale(kRoleTermsByLocale, languageCode)();
}

// Role names are compared exactly and are case-sensitive. "Student" with a capital S matches
// nothing.
std::span<const TermsSection> termsSectionsForRole(std::string_view roleName, std::string_view languageCode)
{
    const RoleTermsContent &terms = roleTermsContentFor(languageCode);
    if (roleName == "student")
        return terms.student;
    if (roleName == "teacher")
        return terms.teacher;
    if (roleName == "parent")
        return terms.parent;
    if (roleName == "school")
        return terms.school;
    // Any other role gets an empty span, which means no sections at all.
    return {};
}

} // namespace lumivra
