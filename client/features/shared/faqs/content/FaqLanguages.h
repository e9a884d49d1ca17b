#pragma once

#include "features/shared/faqs/content/FaqsContent.h"

// The per-language FAQ tables, each defined in its own faqs_<code>.cpp.
// A new language adds its file here and one row to the table in FaqsContent.cpp.
namespace lumivra::faqs_content {

extern const FaqLanguage kEnglish;
extern const FaqLanguage kSpanish;
extern const FaqLanguage kAfrikaans;
extern const FaqLanguage kZulu;
extern const FaqLanguage kSesotho;

} // namespace lumivra::faqs_content
