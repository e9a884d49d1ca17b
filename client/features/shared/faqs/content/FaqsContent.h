#pragma once

#include <QStringView>

#include <span>

namespace lumivra {

// The four FAQ sets, in their fixed order. Schools read the teachers' set.
enum class FaqAudience { student, teacherSchool, parent, agent };

// One question and its answer. The question carries its own running number ("1. ", "2. ", ...);
// each line is one answer paragraph, and a bullet item carries its own "• " prefix. UTF-8.
struct FaqEntry {
    const char *question;
    std::span<const char *const> lines;
};

// One language's FAQ sets.
struct FaqLanguage {
    std::span<const FaqEntry> student;
    std::span<const FaqEntry> teacherSchool;
    std::span<const FaqEntry> parent;
    std::span<const FaqEntry> agent;
};

// The audience's entries in `languageCode`; English when that language has no list of its own.
std::span<const FaqEntry> faqEntries(FaqAudience audience, QStringView languageCode);

// The audience named by the "/faqs/:audience" route: "student", "parent", "agent", anything else
// the teachers' and schools' set.
FaqAudience faqAudienceForRoute(QStringView parameter);

} // namespace lumivra
