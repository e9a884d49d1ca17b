#include "features/student/home/content/StudentTutorialContent.h"

namespace lumivra::content_en {

namespace {
constexpr StudentTutorialContent kContent = {
    "Welcome to your Student portal!",
    "This is where you learn how to learn. Here's a quick tour of the main things you can do.",
    "Your plan, XP & Beliefs",
    "The badge at the top shows your plan, the XP you've earned and how many beliefs are in your journal. Tap XP to "
    "see how to earn more.",
    "Your lessons",
    "Tap a lesson tile to start it. Locked ones show what tier unlocks them.",
    "Settings",
    "Tap the gear icon any time to change your language or theme, upgrade your plan or replay this tutorial.",
    "You've unlocked new features!",
};
} // namespace

const StudentTutorialContent &studentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_en
