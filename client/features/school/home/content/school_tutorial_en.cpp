/*
 * Supplies the English texts of the school home tutorial: a welcome, a members step and a settings
 * step. Each step has a title and a body. They sit in one compile-time constant that
 * schoolTutorial hands out by reference.
 */
#include "features/school/home/content/SchoolTutorialContent.h"

namespace lumivra::content_en {

namespace {
constexpr SchoolTutorialContent kContent = {
    .welcomeTitle = "Welcome to your School portal!",
    .welcomeBody = "Manage your school's people, billing and communication with families from one place.",
    .membersTitle = "Manage teachers, students & parents",
    .membersBody = "Each roster gives you a code to share with a teacher, student or parent, who enters it at sign-up to link their "
                   "account to your school.",
    .settingsTitle = "Settings",
    .settingsBody = "Tap the gear icon any time to change your language or password, or to manage billing.",
};
} // namespace

const SchoolTutorialContent &schoolTutorial()
{
    // kContent has static storage, so the returned reference stays valid for the whole run.
    return kContent;
}

} // namespace lumivra::content_en
