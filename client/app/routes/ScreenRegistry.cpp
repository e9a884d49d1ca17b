#include "app/routes/ScreenRegistry.h"

#include "app/routes/PlainShellView.h"
#include "app/routes/PortalRouteBuilder.h"
#include "core/widgets/ComingSoonScreen.h"
#include "core/widgets/shell/PortalNavShell.h"
#include "core/widgets/shell/StudentNavShell.h"
#include "features/admin/dashboard/AdminDashboardScreen.h"
#include "features/agent/commission/CommissionLedgerScreen.h"
#include "features/agent/home/AgentHomeScreen.h"
#include "features/agent/leaderboard/AgentLeaderboardScreen.h"
#include "features/agent/settings/AgentSettingsScreen.h"
#include "features/auth/forgot_password/ForgotPasswordScreen.h"
#include "features/auth/login/LoginScreen.h"
#include "features/auth/reset_required/ForcedPasswordResetScreen.h"
#include "features/onboarding/pending_agent/PendingAgentContractScreen.h"
#include "features/onboarding/signup/SignupScreen.h"
#include "features/onboarding/test_run/TestRunScreen.h"
#include "features/parent/children/AddChildrenScreen.h"
#include "features/parent/children/DeleteChildAccountScreen.h"
#include "features/parent/home/ParentHomeScreen.h"
#include "features/parent/home/ParentSettingsScreen.h"
#include "features/school/home/SchoolHomeScreen.h"
#include "features/school/settings/SchoolSettingsScreen.h"
#include "features/shared/account/ChangePasswordScreen.h"
#include "features/shared/account/DeleteAccountScreen.h"
#include "features/shared/portal_preview/MessagingEntryOverride.h"
#include "features/shared/portal_preview/PortalPreviewScreen.h"
#include "features/shared/portal_preview/PreviewPages.h"
#include "features/student/home/StudentHomeScreen.h"
#include "features/student/home/StudentSettingsScreen.h"
#include "features/teacher/home/TeacherHomeScreen.h"
#include "features/teacher/home/TeacherSettingsScreen.h"

#include <QHash>

namespace lumivra {

namespace {

// The portal preview's replacement for a home's messaging entry, when it gave one.
std::function<void(QWidget *)> messagingEntryOverride(const RouteMatch &match)
{
    if (match.extra.canConvert<MessagingEntryOverride>()) {
        return match.extra.value<MessagingEntryOverride>().open;
    }
    return {};
}

struct Entry {
    QString placeholderTitle;      // shown by ComingSoonScreen until the screen exists
    ScreenRegistry::ScreenFactory screen; // empty: placeholder
    ScreenRegistry::HomeFactory home;     // portal homes only
};

// One entry per screen of the route table. Replace `{}` with the screen's
// factory when it is built.
const QHash<QString, Entry> &entries()
{
    static const QHash<QString, Entry> table{
        {QStringLiteral("TestRunScreen"),
         {QStringLiteral("Welcome"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new TestRunScreen(parent);
          },
          {}}},
        {QStringLiteral("LoginScreen"),
         {QStringLiteral("Sign in"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new LoginScreen(parent);
          },
          {}}},
        {QStringLiteral("SignupScreen"),
         {QStringLiteral("Sign up"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              return new SignupScreen(initialSignupRole(match.queryValue(QStringLiteral("role"))), parent);
          },
          {}}},
        {QStringLiteral("ForgotPasswordScreen"),
         {QStringLiteral("Forgot password"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new ForgotPasswordScreen(parent);
          },
          {}}},
        {QStringLiteral("ForcedPasswordResetScreen"),
         {QStringLiteral("Choose a new password"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new ForcedPasswordResetScreen(parent);
          },
          {}}},
        {QStringLiteral("ComingSoonScreen"),
         {QString(),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              return new ComingSoonScreen(match.param(QStringLiteral("title")), parent);
          },
          {}}},
        {QStringLiteral("FaqsScreen"), {QStringLiteral("FAQs"), {}, {}}},
        {QStringLiteral("DailyTipsScreen"), {QStringLiteral("Daily tips"), {}, {}}},
        {QStringLiteral("SuggestionsBoxScreen"), {QStringLiteral("Suggestions box"), {}, {}}},
        {QStringLiteral("CoachingScreen"), {QStringLiteral("Coaching"), {}, {}}},
        {QStringLiteral("ChangePasswordScreen"),
         {QStringLiteral("Change password"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new ChangePasswordScreen(parent);
          },
          {}}},
        {QStringLiteral("TeacherSettingsScreen"),
         {QStringLiteral("Settings"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new TeacherSettingsScreen(parent);
          },
          {}}},
        {QStringLiteral("ParentSettingsScreen"),
         {QStringLiteral("Settings"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new ParentSettingsScreen(parent);
          },
          {}}},
        {QStringLiteral("AgentSettingsScreen"),
         {QStringLiteral("Settings"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new AgentSettingsScreen(parent);
          },
          {}}},
        {QStringLiteral("SchoolSettingsScreen"),
         {QStringLiteral("Settings"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new SchoolSettingsScreen(parent);
          },
          {}}},
        {QStringLiteral("StudentSettingsScreen"),
         {QStringLiteral("Settings"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new StudentSettingsScreen(parent);
          },
          {}}},
        {QStringLiteral("DeleteAccountScreen"),
         {QStringLiteral("Delete account"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new DeleteAccountScreen(parent);
          },
          {}}},
        {QStringLiteral("AdminEmailScreen.subscribers"), {QStringLiteral("Email subscribers"), {}, {}}},
        {QStringLiteral("AdminSchoolEmailListScreen"), {QStringLiteral("Email schools"), {}, {}}},
        {QStringLiteral("AdminEmailScreen"), {QStringLiteral("Email users"), {}, {}}},
        {QStringLiteral("AdminManageAgentsScreen"), {QStringLiteral("Manage agents"), {}, {}}},
        {QStringLiteral("AdminAnalyticsScreen"), {QStringLiteral("Download analytics"), {}, {}}},
        {QStringLiteral("AdminCoachingPurchasesScreen"), {QStringLiteral("Coaching purchases"), {}, {}}},
        {QStringLiteral("BecomeAgentScreen"), {QStringLiteral("Become an agent"), {}, {}}},
        {QStringLiteral("AgentLeaderboardScreen"),
         {QStringLiteral("Leaderboard"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new AgentLeaderboardScreen(parent);
          },
          {}}},
        {QStringLiteral("AgentBankDetailsScreen"), {QStringLiteral("Manage account"), {}, {}}},
        {QStringLiteral("CommissionLedgerScreen"),
         {QStringLiteral("Commission"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new CommissionLedgerScreen(parent);
          },
          {}}},
        {QStringLiteral("DemoModeScreen"), {QStringLiteral("Demo mode"), {}, {}}},
        {QStringLiteral("AgentContractScreen"),
         {QStringLiteral("Agent agreement"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              return new PendingAgentContractScreen(match.extra.canConvert<PendingAgentSignup>() ? std::optional<PendingAgentSignup>(match.extra.value<PendingAgentSignup>()) : std::nullopt, parent);
          },
          {}}},
        {QStringLiteral("ExtraResourcesScreen"), {QStringLiteral("Marketing resources"), {}, {}}},
        {QStringLiteral("BusinessCardScreen"), {QStringLiteral("Business card"), {}, {}}},
        {QStringLiteral("PosterScreen"), {QStringLiteral("Poster"), {}, {}}},
        {QStringLiteral("ManageMembersScreen"), {QStringLiteral("Members"), {}, {}}},
        {QStringLiteral("SchoolAgencyScreen"), {QStringLiteral("Agency"), {}, {}}},
        {QStringLiteral("SchoolBillingScreen"), {QStringLiteral("Seats and billing"), {}, {}}},
        {QStringLiteral("NewslettersScreen"), {QStringLiteral("Newsletters"), {}, {}}},
        {QStringLiteral("UpgradePlanScreen"), {QStringLiteral("Plans"), {}, {}}},
        {QStringLiteral("PortalPreviewScreen"),
         {QStringLiteral("Portal preview"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              return new PortalPreviewScreen(previewRoleFromParam(match.param(QStringLiteral("role"))), parent);
          },
          {}}},
        {QStringLiteral("ClassDetailScreen"), {QStringLiteral("Class"), {}, {}}},
        {QStringLiteral("GameProgressScreen.class"), {QStringLiteral("Game progress"), {}, {}}},
        {QStringLiteral("AssignHomeworkScreen"), {QStringLiteral("Assign homework"), {}, {}}},
        {QStringLiteral("HomeworkSubmissionsScreen"), {QStringLiteral("Homework"), {}, {}}},
        {QStringLiteral("AddChildrenScreen"),
         {QStringLiteral("Add children"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new AddChildrenScreen(parent);
          },
          {}}},
        {QStringLiteral("DeleteChildAccountScreen"),
         {QStringLiteral("Delete a child's account"),
          [](const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new DeleteChildAccountScreen(parent);
          },
          {}}},
        {QStringLiteral("ParentPlanScreen"), {QStringLiteral("Plans"), {}, {}}},
        {QStringLiteral("IndividualChildPlanScreen"), {QStringLiteral("Child plan"), {}, {}}},
        {QStringLiteral("FamilyPlanScreen"), {QStringLiteral("Family plan"), {}, {}}},
        {QStringLiteral("ParentChildConversationsScreen"), {QStringLiteral("Child messages"), {}, {}}},
        {QStringLiteral("GameProgressScreen.children"), {QStringLiteral("Game progress"), {}, {}}},
        {QStringLiteral("ParentChildChatScreen"), {QStringLiteral("Conversation"), {}, {}}},
        {QStringLiteral("ConversationsListScreen"), {QStringLiteral("Messages"), {}, {}}},
        {QStringLiteral("ChatScreen"), {QStringLiteral("Chat"), {}, {}}},
        {QStringLiteral("AiChatScreen.phonics_helper"), {QStringLiteral("Nilo Phonics Helper"), {}, {}}},
        {QStringLiteral("PhonicsHubScreen"), {QStringLiteral("Phonics"), {}, {}}},
        {QStringLiteral("PhonicsGamesMenuScreen"), {QStringLiteral("Phonics games"), {}, {}}},
        {QStringLiteral("PhonicsMemoryMatchScreen"), {QStringLiteral("Memory Match"), {}, {}}},
        {QStringLiteral("PhonicsWordSortScreen"), {QStringLiteral("Word Sort"), {}, {}}},
        {QStringLiteral("PhonicsWordBuilderScreen"), {QStringLiteral("Word Builder"), {}, {}}},
        {QStringLiteral("PhonicsCategoryScreen"), {QStringLiteral("Phonics"), {}, {}}},
        {QStringLiteral("PhonicsVideoScreen"), {QStringLiteral("Phonics video"), {}, {}}},
        {QStringLiteral("PhonicsExerciseScreen"), {QStringLiteral("Phonics exercise"), {}, {}}},
        {QStringLiteral("ReadingHubScreen"), {QStringLiteral("Reading"), {}, {}}},
        {QStringLiteral("ReadingVideoScreen"), {QStringLiteral("Reading lesson"), {}, {}}},
        {QStringLiteral("ReadingExerciseScreen"), {QStringLiteral("Reading exercise"), {}, {}}},
        {QStringLiteral("LessonPlayerScreen"), {QStringLiteral("Lesson"), {}, {}}},
        {QStringLiteral("LessonExercise"), {QStringLiteral("Exercise"), {}, {}}},
        {QStringLiteral("AssessmentMenuScreen"), {QStringLiteral("Self-assessments"), {}, {}}},
        {QStringLiteral("AssessmentQuizScreen"), {QStringLiteral("Self-assessment"), {}, {}}},
        {QStringLiteral("AddBeliefScreen"), {QStringLiteral("Add a belief"), {}, {}}},
        {QStringLiteral("AiChatScreen.belief_builder"), {QStringLiteral("Nilo Belief Builder"), {}, {}}},
        {QStringLiteral("BeliefDetailScreen"), {QStringLiteral("Belief"), {}, {}}},
        {QStringLiteral("AddVocabWordScreen"), {QStringLiteral("Add a word"), {}, {}}},
        {QStringLiteral("AiChatScreen.vocab_helper"), {QStringLiteral("Nilo Vocab Helper"), {}, {}}},
        {QStringLiteral("VocabWordDetailScreen"), {QStringLiteral("Word"), {}, {}}},
        {QStringLiteral("AiChatScreen.homework_helper"), {QStringLiteral("Nilo Homework Helper"), {}, {}}},
        {QStringLiteral("AiChatScreen.content_helper"), {QStringLiteral("Nilo Subject Helper"), {}, {}}},
        {QStringLiteral("AiChatScreen.revision_master"), {QStringLiteral("Revision Master"), {}, {}}},
        {QStringLiteral("StudentHomeScreen"),
         {QStringLiteral("Student home"), {},
          [](const Profile &profile, const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return buildStudentHome(profile, parent);
          }}},
        {QStringLiteral("BeliefsJournalScreen"), {QStringLiteral("Beliefs Journal"), {}, {}}},
        {QStringLiteral("VocabBuilderScreen"), {QStringLiteral("Vocab Builder"), {}, {}}},
        {QStringLiteral("HomeworkDiaryScreen"), {QStringLiteral("Homework Diary"), {}, {}}},
        {QStringLiteral("RevisionMasterScreen"), {QStringLiteral("Revision Master"), {}, {}}},
        {QStringLiteral("GameScreen"), {QStringLiteral("Vey Game"), {}, {}}},
        {QStringLiteral("TeacherHomeScreen"),
         {QStringLiteral("Teacher home"), {},
          [](const Profile &profile, const RouteMatch &match, QWidget *parent) -> QWidget * {
              return new TeacherHomeScreen(profile, messagingEntryOverride(match), parent);
          }}},
        {QStringLiteral("TeacherClassScreen"), {QStringLiteral("Class"), {}, {}}},
        {QStringLiteral("TeacherHomeworkScreen"), {QStringLiteral("Homework"), {}, {}}},
        {QStringLiteral("RewardXpScreen.class"), {QStringLiteral("Reward"), {}, {}}},
        {QStringLiteral("ParentHomeScreen"),
         {QStringLiteral("Parent home"), {},
          [](const Profile &profile, const RouteMatch &match, QWidget *parent) -> QWidget * {
              return new ParentHomeScreen(profile, messagingEntryOverride(match), parent);
          }}},
        {QStringLiteral("ParentHomeworkScreen"), {QStringLiteral("Homework"), {}, {}}},
        {QStringLiteral("ParentVocabScreen"), {QStringLiteral("Add Vocab"), {}, {}}},
        {QStringLiteral("RewardXpScreen.children"), {QStringLiteral("Reward XP"), {}, {}}},
        {QStringLiteral("AgentHomeScreen"),
         {QStringLiteral("Agent home"), {},
          [](const Profile &profile, const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new AgentHomeScreen(profile, parent);
          }}},
        {QStringLiteral("SchoolHomeScreen"),
         {QStringLiteral("School home"), {},
          [](const Profile &profile, const RouteMatch &match, QWidget *parent) -> QWidget * {
              SchoolHomeScreen::MessagingAction openMessaging;
              if (match.extra.canConvert<MessagingEntryOverride>()) {
                  openMessaging = match.extra.value<MessagingEntryOverride>().open;
              }
              return new SchoolHomeScreen(profile, std::move(openMessaging), parent);
          }}},
        {QStringLiteral("AdminDashboardScreen"),
         {QStringLiteral("Admin dashboard"), {},
          [](const Profile &profile, const RouteMatch &match, QWidget *parent) -> QWidget * {
              (void)match;
              return new AdminDashboardScreen(profile, parent);
          }}},
    };
    return table;
}

} // namespace

QString ScreenRegistry::placeholderTitle(const QString &screen)
{
    const auto found = entries().constFind(screen);
    return found == entries().constEnd() ? screen : found->placeholderTitle;
}

bool ScreenRegistry::isBuilt(const QString &screen)
{
    const auto found = entries().constFind(screen);
    return found != entries().constEnd() && (found->screen || found->home);
}

QWidget *ScreenRegistry::buildScreen(const RouteMatch &match, QWidget *parent)
{
    if (match.route->portalHome) {
        return new PortalRouteBuilder(*match.route->portalHome, match, parent);
    }
    const auto found = entries().constFind(match.route->screen);
    if (found != entries().constEnd() && found->screen) {
        return found->screen(match, parent);
    }
    return new ComingSoonScreen(placeholderTitle(match.route->screen), parent);
}

QWidget *ScreenRegistry::buildHome(const Profile &profile, const RouteMatch &match, QWidget *parent)
{
    const auto found = entries().constFind(match.route->screen);
    // Every home names the profile it was built for (the test run's guest or the signed-in user).
    QWidget *screen = found != entries().constEnd() && found->home
                          ? found->home(profile, match, parent)
                          : new ComingSoonScreen(placeholderTitle(match.route->screen), parent);
    screen->setProperty("profileId", profile.id);
    return screen;
}

QWidget *ScreenRegistry::buildShell(ShellKind shell, AppRouter &router, QWidget *parent)
{
    switch (shell) {
    case ShellKind::Student:
        return new widgets::StudentNavShell(router, &ScreenRegistry::buildScreen, {}, parent);
    case ShellKind::Teacher:
        return new widgets::PortalNavShell(shell, router, widgets::teacherDestinations(), &ScreenRegistry::buildScreen,
                                           parent);
    case ShellKind::Parent:
        return new widgets::PortalNavShell(shell, router, widgets::parentDestinations(), &ScreenRegistry::buildScreen,
                                           parent);
    case ShellKind::None:
        break;
    }
    return new PlainShellView(shell, router, parent);
}

} // namespace lumivra
