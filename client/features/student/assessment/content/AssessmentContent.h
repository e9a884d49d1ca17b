#pragma once

#include <span>
#include <string_view>

namespace lumivra {

// A score range of one band, both ends included. The bands of a test cover
// every possible score (10 questions rated 1 to 10: 10 to 100).
struct AssessmentScoreTest {
    int min;
    int max;

    constexpr bool holds(int score) const { return score >= min && score <= max; }
};

// A self-assessment as fixed in the program: its key, picture and bands.
struct AssessmentTestDef {
    std::string_view key;
    const char *imagePath;
    std::span<const AssessmentScoreTest> bands;
};

// The eleven tests in menu order.
std::span<const AssessmentTestDef> assessmentTestDefs();

// Lowest and highest score a test of ten questions can reach.
inline constexpr int kAssessmentMinScore = 10;
inline constexpr int kAssessmentMaxScore = 100;

// The texts of one test in one language; one message per band, in band order.
struct AssessmentTestContent {
    const char *title;
    std::span<const char *const> questions;
    std::span<const char *const> messages;
};

struct AssessmentTestContentEntry {
    std::string_view key;
    AssessmentTestContent content;
};

struct AssessmentCatalogContent {
    const char *instructions;
    std::span<const AssessmentTestContentEntry> tests;

    // The texts of the test with `key`, or null when there is none.
    const AssessmentTestContent *test(std::string_view key) const
    {
        for (const auto &entry : tests) {
            if (entry.key == key)
                return &entry.content;
        }
        return nullptr;
    }
};

// The catalog texts of a language (English when the language has none).
const AssessmentCatalogContent &assessmentCatalogContentFor(std::string_view languageCode);

namespace content_en {
const AssessmentCatalogContent &assessmentCatalog();
}
namespace content_es {
const AssessmentCatalogContent &assessmentCatalog();
}
namespace content_af {
const AssessmentCatalogContent &assessmentCatalog();
}
namespace content_zu {
const AssessmentCatalogContent &assessmentCatalog();
}
namespace content_st {
const AssessmentCatalogContent &assessmentCatalog();
}

} // namespace lumivra
