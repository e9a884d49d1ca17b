/*
 * Defines the English sample conversations shown in the preview's messaging demo. Contacts
 * reference their per-thread message arrays, and fakeContacts exposes the whole set as a span that
 * is never empty.
 */
#include "features/shared/portal_preview/content/FakeContact.h"

namespace lumivra::content_en {

namespace {

// There are three lines in this thread. The viewer sends only the second one.
constexpr FakeMessage kParentMessages[] = {
    {.sentByViewer = false, .text = "Hi! Just a heads up that homework is due Friday this week."},
    {.sentByViewer = true, .text = "Thanks for letting me know, I'll go through it with her tonight."},
    {.sentByViewer = false, .text = "Great, let me know if she has any questions on it."},
};
constexpr FakeMessage kTeacherMessages[] = {
    {.sentByViewer = true, .text = "Hi, just confirming the excursion form was received?"},
    {.sentByViewer = false, .text = "Yes, got it — all sorted on our end."},
    {.sentByViewer = true, .text = "Sounds good, see you at pickup."},
};
constexpr FakeMessage kStudentMessages[] = {
    {.sentByViewer = false, .text = "Don't forget your revision session is booked for tomorrow."},
    {.sentByViewer = true, .text = "I've submitted it, thank you!"},
};

// Each preview string duplicates the most recent line the viewer sent in that thread. For example,
// the teacher thread shows message 3 and the student thread shows message 2, so both places must
// change together.
constexpr FakeContact kContacts[] = {
    {.name = "Sarah Naidoo",
     .roleLabel = "Parent",
     .preview = "Thanks for letting me know, I'll go through it with her tonight.",
     .messages = kParentMessages},
    {.name = "Mr. James Carter",
     .roleLabel = "Teacher",
     .preview = "Sounds good, see you at pickup.",
     .messages = kTeacherMessages},
    {.name = "Lerato Dlamini",
     .roleLabel = "Student",
     .preview = "I've submitted it, thank you!",
     .messages = kStudentMessages},
};

} // namespace

// Returns a span over the three constexpr contacts, which live for the whole program.
std::span<const FakeContact> fakeContacts()
{
    return kContacts;
}

} // namespace lumivra::content_en
