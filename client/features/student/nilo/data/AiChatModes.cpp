/*
 * Holds the fixed list of Nilo chat modes and looks a mode up by its route.
 */
#include "features/student/nilo/data/AiChatModes.h"

namespace lumivra {

const std::vector<AiChatMode> &aiChatModes()
{
    // Each entry lists the route, persona key, title, status line and opening message, in
    // AiChatMode's field order. The static is built on the first call and lives for the whole
    // program, so pointers and references into it stay valid.
    static const std::vector<AiChatMode> modes{
        {QStringLiteral("/student/beliefs/nilo"), QStringLiteral("belief_builder"), QStringLiteral("Nilo Belief Builder"),
         QStringLiteral("Belief Mode Active"), QStringLiteral("Hi Nilo, I want to build a belief today.")},
        {QStringLiteral("/student/vocab/nilo"), QStringLiteral("vocab_helper"), QStringLiteral("Nilo Vocab Helper"),
         QStringLiteral("Understanding Strategy"), QStringLiteral("Hi Nilo, I'd like help learning a new word.")},
        {QStringLiteral("/student/homework/assist"), QStringLiteral("homework_helper"), QStringLiteral("Nilo Homework Helper"),
         QStringLiteral("Homework Mode Active"), QStringLiteral("Hi Nilo, I need help with my homework.")},
        {QStringLiteral("/student/homework/subject-helper"), QStringLiteral("content_helper"),
         QStringLiteral("Nilo Subject Helper"), QStringLiteral("Subjects Mode Active"),
         QStringLiteral("Hi Nilo, I'd like help studying a subject.")},
        {QStringLiteral("/student/revision/chat"), QStringLiteral("revision_master"), QStringLiteral("Revision Master"),
         QStringLiteral("Learn with Nilo"), QStringLiteral("Hi Nilo, I am ready to start revising.")},
        {QStringLiteral("/student/lessons/phonics-helper"), QStringLiteral("phonics_helper"),
         QStringLiteral("Nilo Phonics Helper"), QStringLiteral("Phonics Mode Active"), QStringLiteral("Hi Nilo!")},
    };
    return modes;
}

const AiChatMode *aiChatModeForRoute(const QString &route)
{
    // A linear search for an exact route match. The first of any duplicates wins, and an unknown
    // route gives nullptr.
    for (const AiChatMode &mode : aiChatModes()) {
        if (mode.route == route) {
            return &mode;
        }
    }
    return nullptr;
}

} // namespace lumivra
