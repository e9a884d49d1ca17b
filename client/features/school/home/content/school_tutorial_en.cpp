#include "features/school/home/content/SchoolTutorialContent.h"

namespace lumivra::content_en {

namespace {
constexpr SchoolTutorialContent kContent = {
    "Welcome to your School portal!",
    "Manage your school's people, billing and communication with families from one place.",
    "Manage teachers, students & parents",
    "Each roster gives you a code to share with a teacher, student or parent, who enters it at sign-up to link their "
    "account to your school.",
    "Settings",
    "Tap the gear icon any time to change your language or password, or to manage billing.",
};
} // namespace

const SchoolTutorialContent &schoolTutorial()
{
    return kContent;
}

} // namespace lumivra::content_en
