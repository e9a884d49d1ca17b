/*
 * Gives the English texts of the student tutorial. Callers reach them through
 * studentTutorialContentFor with the code "en". The content lives in a constexpr constant with
 * static storage, so the reference that is returned never dangles.
 */
#include "features/student/home/content/StudentTutorialContent.h"

namespace lumivra::content_en {

namespace {
// The designated initialisers must keep the struct's field order. A missing field would be a null
// pointer, which the tutorial passes straight to QString::fromUtf8.
constexpr StudentTutorialContent kContent = {
    .welcomeTitle = "Welcome to your Student portal!",
    .welcomeBody = "This is where you learn how to learn. Here's a quick tour of the main things you can do.",
    .badgeTitle = "Your plan, XP & Beliefs",
    .badgeBody = "The badge at the top shows your plan, the XP you've earned and how many beliefs are in your journal. Tap XP to "
                 "see how to earn more.",
    .lessonsTitle = "Your lessons",
    .lessonsBody = "Tap a lesson tile to start it. Locked ones show what tier unlocks them.",
    .settingsTitle = "Settings",
    .settingsBody = "Tap the gear icon any time to change your language or theme, upgrade your plan or replay this tutorial.",
    .unlockedTitle = "You've unlocked new features!",
};
} // namespace

// Returns the same static object on every call.
const StudentTutorialContent &studentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_en
