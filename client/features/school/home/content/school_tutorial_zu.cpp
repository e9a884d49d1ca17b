/*
 * Supplies the isiZulu texts of the school home tutorial, with the same welcome, members and
 * settings fields as the other languages. They are held in one compile-time constant that
 * schoolTutorial returns by reference.
 */
#include "features/school/home/content/SchoolTutorialContent.h"

namespace lumivra::content_zu {

namespace {
constexpr SchoolTutorialContent kContent = {
    .welcomeTitle = "Siyakwamukela kuphothali yeSikole sakho!",
    .welcomeBody = "Phatha abantu besikole sakho, ukukhokha kanye nokuxhumana nemindeni endaweni eyodwa.",
    .membersTitle = "Phatha othisha, abafundi nabazali",
    .membersBody = "Uhlu ngalunye lukunikeza ikhodi ozoyabelana nothisha, umfundi noma umzali, oyifaka lapho ebhalisa ukuze axhumanise i-akhawunti yakhe nesikole sakho.",
    .settingsTitle = "Izilungiselelo",
    .settingsBody = "Thepha isithonjana segiya noma nini ukuze ushintshe ulimi noma iphasiwedi, noma uphathe ukukhokha.",
};
} // namespace

const SchoolTutorialContent &schoolTutorial()
{
    // The constant lives for the whole program, so callers may keep this reference.
    return kContent;
}

} // namespace lumivra::content_zu
