/*
 * Registers each route that has no screen yet as a placeholder, with the title the placeholder
 * shows, through one ScreenRegistrar call per route. ScreenRegistry's start-up build calls
 * markNotBuiltYet last, after the app's and the features' own bindings, on the same registrar.
 */
#include "app/routes/NotBuiltYet.h"

namespace lumivra {

// Routes whose screens do not exist yet: each shows ComingSoonScreen with its
// title. Building a screen means binding its route in the feature's
// RegisterScreens.cpp and deleting its line here (a route bound and still
// listed fails the registry test as bound twice).
void markNotBuiltYet(ScreenRegistrar &r)
{
    // Set before the first notBuiltYet call so every line below is registered with this file's
    // path as owner, just as buildBindings sets "app" before the app's own routes.
    r.setOwner(QStringLiteral("app/routes/NotBuiltYet.cpp"));
    r.notBuiltYet("/admin/email/subscribers", QStringLiteral("Email subscribers"));
    r.notBuiltYet("/admin/email/schools-list", QStringLiteral("Email schools"));
    // Patterns may hold ":name" parameters; a placeholder needs no parameter value, only its
    // title.
    r.notBuiltYet("/admin/email/:role", QStringLiteral("Email users"));
    r.notBuiltYet("/admin/agents", QStringLiteral("Manage agents"));
    r.notBuiltYet("/admin/analytics", QStringLiteral("Download analytics"));
    r.notBuiltYet("/admin/coaching", QStringLiteral("Coaching purchases"));
    r.notBuiltYet("/become-agent", QStringLiteral("Become an agent"));
    r.notBuiltYet("/agent/demo", QStringLiteral("Demo mode"));
    r.notBuiltYet("/agent/resources", QStringLiteral("Marketing resources"));
    r.notBuiltYet("/agent/resources/business-card", QStringLiteral("Business card"));
    r.notBuiltYet("/agent/resources/poster", QStringLiteral("Poster"));
    r.notBuiltYet("/school/agency", QStringLiteral("Agency"));
    r.notBuiltYet("/school/newsletters", QStringLiteral("Newsletters"));
    r.notBuiltYet("/teacher/game-progress", QStringLiteral("Game progress"));
    r.notBuiltYet("/teacher/homework/assign", QStringLiteral("Assign homework"));
    r.notBuiltYet("/teacher/homework/:id", QStringLiteral("Homework"));
    r.notBuiltYet("/parent/child-messages", QStringLiteral("Child messages"));
    r.notBuiltYet("/parent/game-progress", QStringLiteral("Game progress"));
    // Both parameters are ignored by the placeholder: it shows the same title whatever ":childId"
    // and ":conversationId" are.
    r.notBuiltYet("/parent/child-messages/:childId/:conversationId", QStringLiteral("Conversation"));
    r.notBuiltYet("/messaging", QStringLiteral("Messages"));
    r.notBuiltYet("/messaging/:id", QStringLiteral("Chat"));
    // Each phonics pattern, literal or with parameters, has its own line, so building one screen
    // removes exactly one line.
    r.notBuiltYet("/student/lessons/phonics", QStringLiteral("Phonics"));
    r.notBuiltYet("/student/lessons/phonics/game/sort", QStringLiteral("Word Sort"));
    r.notBuiltYet("/student/lessons/phonics/game/build", QStringLiteral("Word Builder"));
    r.notBuiltYet("/student/lessons/phonics/:categoryId", QStringLiteral("Phonics"));
    r.notBuiltYet("/student/lessons/phonics/:categoryId/:videoId", QStringLiteral("Phonics video"));
    r.notBuiltYet("/student/lessons/phonics/:categoryId/:videoId/exercise", QStringLiteral("Phonics exercise"));
    r.notBuiltYet("/student/lessons/reading", QStringLiteral("Reading"));
    r.notBuiltYet("/student/lessons/reading/:lessonId", QStringLiteral("Reading lesson"));
    r.notBuiltYet("/student/lessons/reading/:lessonId/exercise", QStringLiteral("Reading exercise"));
    r.notBuiltYet("/student/homework", QStringLiteral("Homework Diary"));
    r.notBuiltYet("/student/revision", QStringLiteral("Revision Master"));
    r.notBuiltYet("/student/game", QStringLiteral("Vey Game"));
    // Titles may repeat, as "Homework" does here, for the parent route and for
    // "/teacher/homework/:id"; each call still names its own route.
    r.notBuiltYet("/teacher/homework", QStringLiteral("Homework"));
    r.notBuiltYet("/parent/homework", QStringLiteral("Homework"));
}

} // namespace lumivra
