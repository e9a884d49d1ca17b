#include "features/shared/portal_preview/content/PreviewBarsContent.h"

namespace lumivra {

const LocalizedMap<PreviewBarsContent> &previewBarsContent()
{
    static const LocalizedMap<PreviewBarsContent> content{
        {QStringLiteral("en"),
         {{QStringLiteral("Home"), QStringLiteral("Beliefs Journal"), QStringLiteral("Vocab Builder"),
           QStringLiteral("Homework Diary"), QStringLiteral("Revision Master"), QStringLiteral("Vey Game")},
          {QString(),
           QStringLiteral("Write down your reasons to believe in yourself and watch your confidence grow — every "
                          "entry also earns you XP."),
           QStringLiteral("Build a personal word bank with pictures and meanings so new words actually stick, not "
                          "just get memorized."),
           QStringLiteral("Keep every assignment and due date in one place so nothing gets forgotten or handed in "
                          "late."),
           QStringLiteral("Turns your revision into short, focused sessions that target exactly what you don't know "
                          "yet — so you spend less time and remember more."),
           QStringLiteral("Practice financial and life skills through play, and spend the XP you've earned across "
                          "the app.")},
          {QStringLiteral("Home"), QStringLiteral("Class"), QStringLiteral("Homework"), QStringLiteral("Reward")},
          {QStringLiteral("Home"), QStringLiteral("Homework"), QStringLiteral("Add Vocab"), QStringLiteral("Reward XP")},
          QStringLiteral("{feature} needs the Platinum plan"), QStringLiteral("Not now"),
          QStringLiteral("See plans")}},
    };
    return content;
}

} // namespace lumivra
