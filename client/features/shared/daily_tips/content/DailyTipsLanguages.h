#pragma once

#include "features/shared/daily_tips/content/DailyTipsContent.h"

// The per-language tip tables, each defined in its own daily_tips_<code>.cpp.
// A new language adds its file here and one row to the table in DailyTipsContent.cpp.
namespace lumivra::daily_tips_content {

extern const DailyTipsLanguage kEnglish;
extern const DailyTipsLanguage kSpanish;
extern const DailyTipsLanguage kAfrikaans;
extern const DailyTipsLanguage kZulu;
extern const DailyTipsLanguage kSesotho;

} // namespace lumivra::daily_tips_content
