#include "core/router/AppRoutes.h"

namespace lumivra {

namespace {

RouteDef route(const char *pattern, const char *screen)
{
    return RouteDef{QString::fromLatin1(pattern), QString::fromLatin1(screen), ShellKind::None, -1, std::nullopt};
}

RouteDef tab(ShellKind shell, int index, const char *pattern, const char *screen,
             std::optional<PortalRole> home = std::nullopt)
{
    return RouteDef{QString::fromLatin1(pattern), QString::fromLatin1(screen), shell, index, home};
}

RouteDef home(const char *pattern, const char *screen, PortalRole role)
{
    return RouteDef{QString::fromLatin1(pattern), QString::fromLatin1(screen), ShellKind::None, -1, role};
}

QList<RouteDef> buildRoutes()
{
    return {
        route("/", "TestRunScreen"),
        route("/login", "LoginScreen"),
        route("/signup", "SignupScreen"),
        route("/forgot-password", "ForgotPasswordScreen"),
        route("/reset-required", "ForcedPasswordResetScreen"),
        route("/coming-soon/:title", "ComingSoonScreen"),
        route("/faqs/:audience", "FaqsScreen"),
        route("/daily-tips/:audience", "DailyTipsScreen"),
        route("/suggestions", "SuggestionsBoxScreen"),
        route("/coaching", "CoachingScreen"),
        route("/change-password", "ChangePasswordScreen"),
        route("/teacher/settings", "TeacherSettingsScreen"),
        route("/parent/settings", "ParentSettingsScreen"),
        route("/agent/settings", "AgentSettingsScreen"),
        route("/school/settings", "SchoolSettingsScreen"),
        route("/student/settings", "StudentSettingsScreen"),
        route("/delete-account", "DeleteAccountScreen"),
        route("/admin/email/subscribers", "AdminEmailScreen.subscribers"),
        route("/admin/email/schools-list", "AdminSchoolEmailListScreen"),
        route("/admin/email/:role", "AdminEmailScreen"),
        route("/admin/agents", "AdminManageAgentsScreen"),
        route("/admin/analytics", "AdminAnalyticsScreen"),
        route("/admin/coaching", "AdminCoachingPurchasesScreen"),
        route("/become-agent", "BecomeAgentScreen"),
        route("/agent/leaderboard", "AgentLeaderboardScreen"),
        route("/agent/account", "AgentBankDetailsScreen"),
        route("/agent/commission", "CommissionLedgerScreen"),
        route("/agent/demo", "DemoModeScreen"),
        route("/agent/contract", "AgentContractScreen"),
        route("/agent/resources", "ExtraResourcesScreen"),
        route("/agent/resources/business-card", "BusinessCardScreen"),
        route("/agent/resources/poster", "PosterScreen"),
        route("/school/members/:role", "ManageMembersScreen"),
        route("/school/agency", "SchoolAgencyScreen"),
        route("/school/billing", "SchoolBillingScreen"),
        route("/school/newsletters", "NewslettersScreen"),
        route("/upgrade-plan", "UpgradePlanScreen"),
        route("/preview/:role", "PortalPreviewScreen"),
        route("/teacher/class/:id", "ClassDetailScreen"),
        route("/teacher/game-progress", "GameProgressScreen.class"),
        route("/teacher/homework/assign", "AssignHomeworkScreen"),
        route("/teacher/homework/:id", "HomeworkSubmissionsScreen"),
        route("/parent/add-children", "AddChildrenScreen"),
        route("/parent/delete-child", "DeleteChildAccountScreen"),
        route("/parent/plan", "ParentPlanScreen"),
        route("/parent/individual-plan", "IndividualChildPlanScreen"),
        route("/parent/family-plan", "FamilyPlanScreen"),
        route("/parent/child-messages", "ParentChildConversationsScreen"),
        route("/parent/game-progress", "GameProgressScreen.children"),
        route("/parent/child-messages/:childId/:conversationId", "ParentChildChatScreen"),
        route("/messaging", "ConversationsListScreen"),
        route("/messaging/:id", "ChatScreen"),
        route("/student/lessons/phonics-helper", "AiChatScreen.phonics_helper"),
        route("/student/lessons/phonics", "PhonicsHubScreen"),
        route("/student/lessons/phonics/game", "PhonicsGamesMenuScreen"),
        route("/student/lessons/phonics/game/memory", "PhonicsMemoryMatchScreen"),
        route("/student/lessons/phonics/game/sort", "PhonicsWordSortScreen"),
        route("/student/lessons/phonics/game/build", "PhonicsWordBuilderScreen"),
        route("/student/lessons/phonics/:categoryId", "PhonicsCategoryScreen"),
        route("/student/lessons/phonics/:categoryId/:videoId", "PhonicsVideoScreen"),
        route("/student/lessons/phonics/:categoryId/:videoId/exercise", "PhonicsExerciseScreen"),
        route("/student/lessons/reading", "ReadingHubScreen"),
        route("/student/lessons/reading/:lessonId", "ReadingVideoScreen"),
        route("/student/lessons/reading/:lessonId/exercise", "ReadingExerciseScreen"),
        route("/student/lessons/:id", "LessonPlayerScreen"),
        route("/student/lessons/:id/exercise", "LessonExercise"),
        route("/student/assessment", "AssessmentMenuScreen"),
        route("/student/assessment/:key", "AssessmentQuizScreen"),
        route("/student/beliefs/add", "AddBeliefScreen"),
        route("/student/beliefs/nilo", "AiChatScreen.belief_builder"),
        route("/student/beliefs/:id", "BeliefDetailScreen"),
        route("/student/vocab/add", "AddVocabWordScreen"),
        route("/student/vocab/nilo", "AiChatScreen.vocab_helper"),
        route("/student/vocab/:id", "VocabWordDetailScreen"),
        route("/student/homework/assist", "AiChatScreen.homework_helper"),
        route("/student/homework/subject-helper", "AiChatScreen.content_helper"),
        route("/student/revision/chat", "AiChatScreen.revision_master"),
        // The student shell.
        tab(ShellKind::Student, 0, "/student", "StudentHomeScreen", PortalRole::Student),
        tab(ShellKind::Student, 1, "/student/beliefs", "BeliefsJournalScreen"),
        tab(ShellKind::Student, 2, "/student/vocab", "VocabBuilderScreen"),
        tab(ShellKind::Student, 3, "/student/homework", "HomeworkDiaryScreen"),
        tab(ShellKind::Student, 4, "/student/revision", "RevisionMasterScreen"),
        tab(ShellKind::Student, 5, "/student/game", "GameScreen"),
        // The teacher shell.
        tab(ShellKind::Teacher, 0, "/teacher", "TeacherHomeScreen", PortalRole::Teacher),
        tab(ShellKind::Teacher, 1, "/teacher/class", "TeacherClassScreen"),
        tab(ShellKind::Teacher, 2, "/teacher/homework", "TeacherHomeworkScreen"),
        tab(ShellKind::Teacher, 3, "/teacher/reward", "RewardXpScreen.class"),
        // The parent shell.
        tab(ShellKind::Parent, 0, "/parent", "ParentHomeScreen", PortalRole::Parent),
        tab(ShellKind::Parent, 1, "/parent/homework", "ParentHomeworkScreen"),
        tab(ShellKind::Parent, 2, "/parent/vocab", "ParentVocabScreen"),
        tab(ShellKind::Parent, 3, "/parent/reward", "RewardXpScreen.children"),
        home("/agent", "AgentHomeScreen", PortalRole::Agent),
        home("/school", "SchoolHomeScreen", PortalRole::School),
        home("/admin", "AdminDashboardScreen", PortalRole::Admin),
    };
}

} // namespace

const QList<RouteDef> &appRoutes()
{
    static const QList<RouteDef> routes = buildRoutes();
    return routes;
}

QStringList shellTabPaths(ShellKind shell)
{
    QStringList paths;
    for (const RouteDef &route : appRoutes()) {
        if (route.shell == shell && shell != ShellKind::None) {
            paths.append(route.pattern);
        }
    }
    return paths;
}

const QStringList &publicPaths()
{
    static const QStringList paths{QStringLiteral("/"), QStringLiteral("/login"), QStringLiteral("/signup"),
                                   QStringLiteral("/forgot-password")};
    return paths;
}

} // namespace lumivra
