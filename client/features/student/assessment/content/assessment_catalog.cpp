#include "features/student/assessment/content/AssessmentContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {

constexpr AssessmentScoreTest kFourBands[] = {{0, 20}, {21, 40}, {41, 60}, {61, 100}};
constexpr AssessmentScoreTest kFiveBands[] = {{0, 20}, {21, 40}, {41, 60}, {61, 99}, {100, 100}};
constexpr AssessmentScoreTest kBelowThenPerfect[] = {{0, 99}, {100, 100}};
constexpr AssessmentScoreTest kPerfectThenBelow[] = {{100, 100}, {0, 99}};

constexpr AssessmentTestDef kTestDefs[] = {
    {"beliefs", "assets/images/diagnostic/beliefs.png", kFourBands},
    {"homework", "assets/images/diagnostic/homework.png", kBelowThenPerfect},
    {"learning_styles", "assets/images/diagnostic/learning_styles.png", kBelowThenPerfect},
    {"listening", "assets/images/diagnostic/listening.png", kFourBands},
    {"memory", "assets/images/diagnostic/memory.png", kFiveBands},
    {"parents_expectations", "assets/images/diagnostic/parents_expectations.png", kPerfectThenBelow},
    {"reading", "assets/images/diagnostic/reading.png", kFiveBands},
    {"revision", "assets/images/diagnostic/revision.png", kFiveBands},
    {"spelling", "assets/images/diagnostic/spelling.png", kFiveBands},
    {"teachers_expectations", "assets/images/diagnostic/teachers_expectations.png", kPerfectThenBelow},
    {"understanding", "assets/images/diagnostic/understanding.png", kFiveBands},
};

constexpr LocaleEntry<const AssessmentCatalogContent &(*)()> kAssessmentCatalogByLocale[] = {
    {"en", &content_en::assessmentCatalog},
    {"es", &content_es::assessmentCatalog},
    {"af", &content_af::assessmentCatalog},
    {"zu", &content_zu::assessmentCatalog},
    {"st", &content_st::assessmentCatalog},
};

} // namespace

std::span<const AssessmentTestDef> assessmentTestDefs()
{
    return kTestDefs;
}

const AssessmentCatalogContent &assessmentCatalogContentFor(std::string_view languageCode)
{
    return pickLocale(kAssessmentCatalogByLocale, languageCode)();
}

} // namespace lumivra
