/*
 * Defines the Afrikaans sample conversations for the preview's messaging demo: three contact
 * records, each pointing at a constant array of its messages. fakeContacts hands them out as a
 * span over static storage.
 */
#include "features/shared/portal_preview/content/FakeContact.h"

namespace lumivra::content_af {

namespace {

// Lines are stored in list order. Each line's flag marks whether the viewer or the contact said
// it.
constexpr FakeMessage kParentMessages[] = {
    {.sentByViewer = false, .text = "Hallo! Net 'n kennisgewing dat die huiswerk hierdie week Vrydag ingehandig moet word."},
    {.sentByViewer = true, .text = "Dankie dat jy my laat weet, ek gaan dit vanaand saam met haar deur."},
    {.sentByViewer = false, .text = "Wonderlik, laat my weet as sy enige vrae daaroor het."},
};
constexpr FakeMessage kTeacherMessages[] = {
    {.sentByViewer = true, .text = "Hallo, kan jy net bevestig dat die uitstappievorm ontvang is?"},
    {.sentByViewer = false, .text = "Ja, ons het dit — alles is reg aan ons kant."},
    {.sentByViewer = true, .text = "Lekker, sien jou by die hek."},
};
constexpr FakeMessage kStudentMessages[] = {
    {.sentByViewer = false, .text = "Moenie vergeet jou hersieningsessie is vir môre bespreek nie."},
    {.sentByViewer = true, .text = "Ek het dit ingehandig, dankie!"},
};

// Each preview copies the text of the viewer's latest line in that thread. For the parent thread
// this is message 2, not the last message, so editing a line means editing the preview too.
constexpr FakeContact kContacts[] = {
    {.name = "Sarah Naidoo",
     .roleLabel = "Ouer",
     .preview = "Dankie dat jy my laat weet, ek gaan dit vanaand saam met haar deur.",
     .messages = kParentMessages},
    {.name = "Mnr. James Carter",
     .roleLabel = "Onderwyser",
     .preview = "Lekker, sien jou by die hek.",
     .messages = kTeacherMessages},
    {.name = "Lerato Dlamini",
     .roleLabel = "Leerder",
     .preview = "Ek het dit ingehandig, dankie!",
     .messages = kStudentMessages},
};

} // namespace

// The span covers all three contacts and points into static constexpr storage.
std::span<const FakeContact> fakeContacts()
{
    return kContacts;
}

} // namespace lumivra::content_af
