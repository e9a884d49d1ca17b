/*
 * Fixes the per-test data that does not depend on language, namely key, picture and score band
 * table, and routes a language code to that language's text catalog. kTestDefs gives the menu
 * order. Texts are found separately by key through AssessmentCatalogContent::test. Each key here
 * must therefore match a key in every language's kTests, and each band table's length must match
 * that test's message count.
 */
#include "features/student/assessment/content/AssessmentContent.h"

#include "features/shared/content/LocaleTable.h"

namespace lumivra {

namespace {

// These four bands do not overlap and together cover 0 to 100. Scores start at kAssessmentMinScore
// (10), so the first band holds 10 to 20 in practice. A total of 55 lands in the third band, index
// 2.
constexpr AssessmentScoreTest kFourBands[] = {{.min = 0, .max = 20},
                                              {.min = 21, .max = 40},
                                              {.min = 41, .max = 60},
                                              {.min = 61, .max = 100}};
// Same as kFourBands except that a perfect 100 is split off into a fifth band. A total of 99 falls
// in index 3 and 100 falls in index 4.
constexpr AssessmentScoreTest kFiveBands[] = {{.min = 0, .max = 20},
                                              {.min = 21, .max = 40},
                                              {.min = 41, .max = 60},
                                              {.min = 61, .max = 99},
                                              {.min = 100, .max = 100}};
// Index 0 holds every total below 100 and index 1 holds exactly 100.
constexpr AssessmentScoreTest kBelowThenPerfect[] = {{.min = 0, .max = 99},
                                                     {.min = 100, .max = 100}};
// Same ranges as kBelowThenPerfect in reverse order, so message 0 goes with a perfect 100 and
// message 1 with anything below. The two ranges never overlap, so the band index alone decides the
// message, not the order in which bands are checked.
constexpr AssessmentScoreTest kPerfectThenBelow[] = {{.min = 100, .max = 100},
                                                     {.min = 0, .max = 99}};

// Eleven tests in menu order. A test using kFiveBands, such as memory, needs five messages in
// every language; homework, with two bands, needs two.
constexpr AssessmentTestDef kTestDefs[] = {
    {.key = "beliefs", .imagePath = "assets/images/diagnostic/beliefs.png", .bands = kFourBands},
    {.key = "homework", .imagePath = "assets/images/diagnostic/homework.png", .bands = kBelowThenPerfect},
    {.key = "learning_styles", .imagePath = "assets/images/diagnostic/learning_styles.png", .bands = kBelowThenPerfect},
    {.key = "listening", .imagePath = "assets/images/diagnostic/listening.png", .bands = kFourBands},
    {.key = "memory", .imagePath = "assets/images/diagnostic/memory.png", .bands = kFiveBands},
    {.key = "parents_expectations",
     .imagePath = "assets/images/diagnostic/parents_expectations.png",
     .bands = kPerfectThenBelow},
    {.key = "reading", .imagePath = "assets/images/diagnostic/reading.png", .bands = kFiveBands},
    {.key = "revision", .imagePath = "assets/images/diagnostic/revision.png", .bands = kFiveBands},
    {.key = "spelling", .imagePath = "assets/images/diagnostic/spelling.png", .bands = kFiveBands},
    {.key = "teachers_expectations",
     .imagePath = "assets/images/diagnostic/teachers_expectations.png",
     .bands = kPerfectThenBelow},
    {.key = "understanding", .imagePath = "assets/images/diagnostic/understanding.png", .bands = kFiveBands},
};

// Stores accessor function pointers rather than the catalogs themselves. Taking a function's
// address is a constant expression, which lets this table stay constexpr.
constexpr LocaleEntry<const AssessmentCatalogContent &(*)()> kAssessmentCatalogByLocale[] = {
    {.code = "en", .value = &content_en::assessmentCatalog},
    {.code = "es", .value = &content_es::assessmentCatalog},
    {.code = "af", .value = &content_af::assessmentCatalog},
    {.code = "zu", .value = &content_zu::assessmentCatalog},
    {.code = "st", .value = &content_st::assessmentCatalog},
};

} // namespace

// The span views static constexpr storage, so it stays valid for the whole run.
std::span<const AssessmentTestDef> assessmentTestDefs()
{
    return kTestDefs;
}

// Returns a reference to a namespace-scope constexpr catalog, which is valid for the program's
// lifetime.
const AssessmentCatalogContent &assessmentCatalogContentFor(std::string_view languageCode)
{
    // pickLocale chooses a table entry for languageCode, and the trailing call invokes that
    // entry's accessor.
    return pickLocale(kAssessmentCatalogByLocale, languageCode)();
}

} // namespace lumivra
