#include "features/shared/portal_preview/content/FakeContact.h"

namespace lumivra::content_en {

namespace {

constexpr FakeMessage kParentMessages[] = {
    {false, "Hi! Just a heads up that homework is due Friday this week."},
    {true, "Thanks for letting me know, I'll go through it with her tonight."},
    {false, "Great, let me know if she has any questions on it."},
};
constexpr FakeMessage kTeacherMessages[] = {
    {true, "Hi, just confirming the excursion form was received?"},
    {false, "Yes, got it — all sorted on our end."},
    {true, "Sounds good, see you at pickup."},
};
constexpr FakeMessage kStudentMessages[] = {
    {false, "Don't forget your revision session is booked for tomorrow."},
    {true, "I've submitted it, thank you!"},
};

constexpr FakeContact kContacts[] = {
    {"Sarah Naidoo", "Parent", "Thanks for letting me know, I'll go through it with her tonight.", kParentMessages},
    {"Mr. James Carter", "Teacher", "Sounds good, see you at pickup.", kTeacherMessages},
    {"Lerato Dlamini", "Student", "I've submitted it, thank you!", kStudentMessages},
};

} // namespace

std::span<const FakeContact> fakeContacts()
{
    return kContacts;
}

} // namespace lumivra::content_en
