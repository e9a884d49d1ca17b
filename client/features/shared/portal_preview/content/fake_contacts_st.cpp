/*
 * Provides the Sesotho sample conversations for the preview's messaging demo. Three contacts, in
 * the same order as the other languages, each reference a static message array, and fakeContacts
 * returns them as one span.
 */
#include "features/shared/portal_preview/content/FakeContact.h"

namespace lumivra::content_st {

namespace {

// The viewer writes only the middle line of the three in this thread.
constexpr FakeMessage kParentMessages[] = {
    {.sentByViewer = false, .text = "Dumela! Ke batla feela ho o tsebisa hore mosebetsi wa lapeng o lokela ho nehelanwa Labohlano bekeng ena."},
    {.sentByViewer = true, .text = "Ke a leboha ka ho ntsebisa, ke tla o sheba le yena bosiung bona."},
    {.sentByViewer = false, .text = "Ho lokile, ntsebise ha a na le dipotso ka ona."},
};
constexpr FakeMessage kTeacherMessages[] = {
    {.sentByViewer = true, .text = "Dumela, ke kopa ho netefatsa hore foromo ya leeto e fihlile?"},
    {.sentByViewer = false, .text = "E, ke e fumane — tsohle di lokile lehlakoreng la rona."},
    {.sentByViewer = true, .text = "Ho lokile, re tla bonana ha ke mo lata."},
};
constexpr FakeMessage kStudentMessages[] = {
    {.sentByViewer = false, .text = "O se ke wa lebala hore nako ya hao ya ho pheta dithuto e behetswe hosane."},
    {.sentByViewer = true, .text = "Ke se ke o nehelane, ke a leboha!"},
};

// Each preview field repeats the last line the viewer sent in its thread: message 2 for the
// parent, 3 for the teacher and 2 for the student. The copy is not derived from the array, so it
// must be updated by hand when a message changes.
constexpr FakeContact kContacts[] = {
    {.name = "Sarah Naidoo",
     .roleLabel = "Motswadi",
     .preview = "Ke a leboha ka ho ntsebisa, ke tla o sheba le yena bosiung bona.",
     .messages = kParentMessages},
    {.name = "Mong. James Carter",
     .roleLabel = "Titjhere",
     .preview = "Ho lokile, re tla bonana ha ke mo lata.",
     .messages = kTeacherMessages},
    {.name = "Lerato Dlamini",
     .roleLabel = "Moithuti",
     .preview = "Ke se ke o nehelane, ke a leboha!",
     .messages = kStudentMessages},
};

} // namespace

// Returns a span of length 3 over constexpr storage, so it stays valid for every caller.
std::span<const FakeContact> fakeContacts()
{
    return kContacts;
}

} // namespace lumivra::content_st
