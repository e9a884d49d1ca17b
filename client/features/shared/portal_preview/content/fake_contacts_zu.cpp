/*
 * Holds the isiZulu sample conversations for the preview's messaging demo. Each of the three
 * contacts points at its own constant message array, and fakeContacts returns the set as a span in
 * parent, teacher, student order.
 */
#include "features/shared/portal_preview/content/FakeContact.h"

namespace lumivra::content_zu {

namespace {

constexpr FakeMessage kParentMessages[] = {
    {.sentByViewer = false, .text = "Sawubona! Ngifuna nje ukukwazisa ukuthi umsebenzi wasekhaya uhanjiswa ngoLwesihlanu kuleli sonto."},
    {.sentByViewer = true, .text = "Ngiyabonga ngokungazisa, ngizowubheka naye kusihlwa."},
    {.sentByViewer = false, .text = "Kuhle, ungazise uma enemibuzo ngawo."},
};
// Lines one and three are the viewer's; the contact answers in between.
constexpr FakeMessage kTeacherMessages[] = {
    {.sentByViewer = true, .text = "Sawubona, ngicela ukuqinisekisa ukuthi ifomu lohambo lifikile?"},
    {.sentByViewer = false, .text = "Yebo, ngilitholile — konke kulungile ngasohlangothini lwethu."},
    {.sentByViewer = true, .text = "Kulungile, sizobonana lapho ngimlanda."},
};
constexpr FakeMessage kStudentMessages[] = {
    {.sentByViewer = false, .text = "Ungakhohlwa ukuthi isikhathi sakho sokubuyekeza sibhukelwe kusasa."},
    {.sentByViewer = true, .text = "Sengiwuhambisile, ngiyabonga!"},
};

// Each preview string is a literal copy of the viewer's newest message in that thread, for example
// the third line of the teacher thread. Changing a message without changing its preview leaves
// them out of step.
constexpr FakeContact kContacts[] = {
    {.name = "Sarah Naidoo",
     .roleLabel = "Umzali",
     .preview = "Ngiyabonga ngokungazisa, ngizowubheka naye kusihlwa.",
     .messages = kParentMessages},
    {.name = "Mnu. James Carter",
     .roleLabel = "Uthisha",
     .preview = "Kulungile, sizobonana lapho ngimlanda.",
     .messages = kTeacherMessages},
    {.name = "Lerato Dlamini",
     .roleLabel = "Umfundi",
     .preview = "Sengiwuhambisile, ngiyabonga!",
     .messages = kStudentMessages},
};

} // namespace

// Returns all three contacts as a span over constexpr storage, valid for the whole process.
std::span<const FakeContact> fakeContacts()
{
    return kContacts;
}

} // namespace lumivra::content_zu
