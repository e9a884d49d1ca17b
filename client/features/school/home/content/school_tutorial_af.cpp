/*
 * Supplies the Afrikaans texts for the school tutorial's own steps.
 */
#include "features/school/home/content/SchoolTutorialContent.h"

namespace lumivra::content_af {

namespace {
// A constexpr object in an unnamed namespace has static storage, so the reference returned below
// never dangles. Its fields must follow SchoolTutorialContent's declaration order.
constexpr SchoolTutorialContent kContent = {
    .welcomeTitle = "Welkom by jou Skoolportaal!",
    .welcomeBody = "Bestuur jou skool se mense, fakturering en kommunikasie met gesinne op een plek.",
    .membersTitle = "Bestuur onderwysers, leerders & ouers",
    .membersBody = "Elke lys gee jou 'n kode om met 'n onderwyser, leerder of ouer te deel, wat dit by registrasie intik om hul rekening aan jou skool te koppel.",
    .settingsTitle = "Instellings",
    .settingsBody = "Tik enige tyd op die rat-ikoon om jou taal of wagwoord te verander, of om fakturering te bestuur.",
};
} // namespace

const SchoolTutorialContent &schoolTutorial()
{
    return kContent;
}

} // namespace lumivra::content_af
