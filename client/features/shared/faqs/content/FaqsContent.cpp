/*
 * Maps a language code and an audience to a static span of FAQ entries. faqEntries scans
 * kLanguages for an exact code match and uses listFor to pick that audience's span. It falls back
 * to the English list when the code is unknown or that language's list is empty.
 * faqAudienceForRoute turns the route text into an audience, with the teachers' set as the
 * default.
 */
#include "features/shared/faqs/content/FaqsContent.h"

#include "features/shared/faqs/content/FaqLanguages.h"

namespace lumivra {
namespace {

struct LanguageFaqs {
    QStringView code;
    const FaqLanguage *faqs;
};

constexpr LanguageFaqs kLanguages[] = {
    {.code = u"en", .faqs = &faqs_content::kEnglish},
    {.code = u"es", .faqs = &faqs_content::kSpanish},
    {.code = u"af", .faqs = &faqs_content::kAfrikaans},
    {.code = u"zu", .faqs = &faqs_content::kZulu},
    {.code = u"st", .faqs = &faqs_content::kSesotho},
};

std::span<const FaqEntry> listFor(const FaqLanguage &faqs, FaqAudience audience)
{
    switch (audience) {
    case FaqAudience::student:
        return faqs.student;
    case FaqAudience::teacherSchool:
        return faqs.teacherSchool;
    case FaqAudience::parent:
        return faqs.parent;
    case FaqAudience::agent:
        return faqs.agent;
    }
    // Reached only for a value outside the four enumerators, for example one cast from an integer.
    // It keeps a return on every path.
    return faqs.teacherSchool;
}

} // namespace

std::span<const FaqEntry> faqEntries(FaqAudience audience, QStringView languageCode)
{
    for (const LanguageFaqs &language : kLanguages) {
        if (language.code == languageCode) {
            const auto entries = listFor(*language.faqs, audience);
            if (!entries.empty()) {
                return entries;
            }
        }
    }
    return listFor(faqs_content::kEnglish, audience);
}

FaqAudience faqAudienceForRoute(QStringView parameter)
{
    if (parameter == u"student") {
        return FaqAudience::student;
    }
    if (parameter == u"parent") {
        return FaqAudience::parent;
    }
    if (parameter == u"agent") {
        return FaqAudience::agent;
    }
    return FaqAudience::teacherSchool;
}

} // namespace lumivra
