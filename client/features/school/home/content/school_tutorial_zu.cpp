#include "features/school/home/content/SchoolTutorialContent.h"

namespace lumivra::content_zu {

namespace {
constexpr SchoolTutorialContent kContent = {
    "Siyakwamukela kuphothali yeSikole sakho!",
    "Phatha abantu besikole sakho, ukukhokha kanye nokuxhumana nemindeni endaweni eyodwa.",
    "Phatha othisha, abafundi nabazali",
    "Uhlu ngalunye lukunikeza ikhodi ozoyabelana nothisha, umfundi noma umzali, oyifaka lapho ebhalisa ukuze axhumanise i-akhawunti yakhe nesikole sakho.",
    "Izilungiselelo",
    "Thepha isithonjana segiya noma nini ukuze ushintshe ulimi noma iphasiwedi, noma uphathe ukukhokha.",
};
} // namespace

const SchoolTutorialContent &schoolTutorial()
{
    return kContent;
}

} // namespace lumivra::content_zu
