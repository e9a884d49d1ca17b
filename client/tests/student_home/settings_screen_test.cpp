/*
 * Checks the student settings screen: its three row groups and their labels in English and
 * Sesotho, where each row routes, which rows open a picker or the tutorial, and that logging out
 * ends the session. tapRow drives a row by key press, so rows outside the visible area still
 * respond. titleColor reads a row title's colour back from its style sheet. The routing cases
 * begin each pass at the settings location with a fresh screen.
 */
#include "StudentHomeFixture.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/widgets/LanguagePicker.h"
#include "core/widgets/portal/SettingsRow.h"
#include "core/widgets/theme/ThemePicker.h"
#include "core/widgets/tutorial/TutorialDialog.h"
#include "features/student/home/StudentSettingsScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

class StudentSettings : public StudentHomeFixture {
protected:
    static void tapRow(StudentSettingsScreen &screen, const char *name)
    {
        // Rows are looked up by object name, such as "LanguageRow". A null result fails the test
        // with the name attached, but the assertion returns only from this helper and the caller
        // carries on.
        widgets::SettingsRow *row = screen.row(QString::fromLatin1(name));
        ASSERT_NE(row, nullptr) << name;
        QTest::keyClick(row, Qt::Key_Return); // reaches rows below the fold too
    }

    static QColor titleColor(StudentSettingsScreen &screen, const char *name)
    {
        const QString style =
            screen.row(QString::fromLatin1(name))->findChild<QLabel *>(QStringLiteral("SettingsRowTitle"))->styleSheet();
        // Takes everything after the first colon and strips the semicolons, so "color: #DC2626;"
        // gives QColor("#DC2626"). An empty style gives an invalid colour, which marks a row with
        // no colour rule.
        return style.isEmpty() ? QColor() : QColor(style.section(QLatin1Char(':'), 1).remove(';').trimmed());
    }
};

} // namespace

TEST_F(StudentSettings, ThreeGroupsInOrder)
{
    StudentSettingsScreen screen;
    const QList<QPair<QString, QStringList>> expected{
        {QStringLiteral("ACCOUNT"),
         {QStringLiteral("Language"), QStringLiteral("Theme"), QStringLiteral("Upgrade plan"),
          QStringLiteral("Change password")}},
        {QStringLiteral("SUPPORT"),
         {QStringLiteral("Replay tutorial"), QStringLiteral("FAQs"), QStringLiteral("Suggestions box")}},
        {QString(), {QStringLiteral("Delete account"), QStringLiteral("Log out")}},
    };
    EXPECT_EQ(screen.groups(), expected);
    const QLabel *trailing =
        screen.row(QStringLiteral("LanguageRow"))->findChild<QLabel *>(QStringLiteral("SettingsRowTrailing"));
    ASSERT_NE(trailing, nullptr);
    EXPECT_EQ(trailing->text(), QStringLiteral("English"));
    // Only the two rows that end the account have a red title; FaqsRow stands for the rows with no
    // colour rule.
    EXPECT_EQ(titleColor(screen, "DeleteAccountRow"), QColor(0xFFDC2626));
    EXPECT_EQ(titleColor(screen, "LogOutRow"), QColor(0xFFDC2626));
    EXPECT_FALSE(titleColor(screen, "FaqsRow").isValid());
}

TEST_F(StudentSettings, InSesothoTheRowsSpeakSesotho)
{
    // The locale is set and awaited before the screen is built, so the rows are created in Sesotho
    // from the start.
    runSync(localeProvider().setLocale(QStringLiteral("st")));
    StudentSettingsScreen screen;
    const auto groups = screen.groups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].second.first(), QStringLiteral("Puo"));
    EXPECT_EQ(groups[1].second.first(), QStringLiteral("Bapala thuto hape"));
    EXPECT_EQ(groups[2].second.last(), QStringLiteral("Tswa"));
    EXPECT_EQ(screen.row(QStringLiteral("LanguageRow"))->findChild<QLabel *>(QStringLiteral("SettingsRowTrailing"))->text(),
              QStringLiteral("Sesotho"));
}

TEST_F(StudentSettings, RowsGoWhereTheySay)
{
    struct Case {
        const char *row;
        const char *location;
    };
    const Case cases[] = {
        {"UpgradePlanRow", "/upgrade-plan"}, {"ChangePasswordRow", "/change-password"},
        {"FaqsRow", "/faqs/student"},        {"SuggestionsRow", "/suggestions"},
        {"DeleteAccountRow", "/delete-account"},
    };
    for (const Case &c : cases) {
        // Each pass starts again from the settings location with a new screen, so one row's
        // navigation does not carry over into the next case.
        testRunActiveProvider().activate();
        routerProvider().go(QStringLiteral("/student/settings"));
        ASSERT_TRUE(settle());
        StudentSettingsScreen screen;
        screen.show();
        tapRow(screen, c.row);
        // Waits for the route change to finish before the location is read.
        ASSERT_TRUE(settle());
        EXPECT_EQ(routerProvider().currentLocation(), QString::fromLatin1(c.location)) << c.row;
    }
}

TEST_F(StudentSettings, LanguageAndThemeOpenTheirSheets)
{
    QWidget window;
    window.resize(800, 700);
    // The screen is parented to a window so the opened pickers can be found among the window's
    // children; the window owns it and deletes it.
    auto *screen = new StudentSettingsScreen(&window);
    screen->resize(window.size());
    window.show();
    tapRow(*screen, "LanguageRow");
    EXPECT_TRUE(waitUntil([&] { return window.findChild<LanguagePickerRows *>() != nullptr; }));
    tapRow(*screen, "ThemeRow");
    EXPECT_TRUE(waitUntil([&] { return window.findChild<widgets::ThemePicker *>() != nullptr; }));
}

TEST_F(StudentSettings, ReplayTutorialFollowsTheLoadedTier)
{
    // Nobody signed in: no profile, so the free tour (five pages).
    StudentSettingsScreen screen;
    screen.show();
    tapRow(screen, "ReplayTutorialRow");
    auto dialogs = openDialogsOf<widgets::TutorialDialog>();
    ASSERT_EQ(dialogs.size(), 1);
    widgets::TutorialDialog *dialog = dialogs.first();
    auto *next = dialog->findChild<QPushButton *>(QStringLiteral("TutorialNext"));
    int pages = 0;
    // Clicks are capped at ten so that a dialog that never closes cannot hang the test. Next on
    // the last page closes the dialog, so the count equals the number of pages.
    while (dialog->isVisible() && pages < 10) {
        ++pages;
        next->click();
    }
    EXPECT_EQ(pages, 5);
}

TEST_F(StudentSettings, ReplayTutorialForBronzeShowsNothing)
{
    // The profile reports tier bronze, which has no tour steps, so a replay has nothing to open.
    server->setHandler([](const FakeRequest &request) {
        if (request.path() == QLatin1String("/auth/v1/token")) {
            return FakeResponse::json(200, sessionJson(QStringLiteral("student-1")));
        }
        if (request.path() == QLatin1String("/rest/v1/profiles")) {
            return FakeResponse::json(200, R"([{"id":"student-1","role":"student","tier":"bronze"}])");
        }
        return FakeResponse::json(200, "[]");
    });
    signIn();
    const auto profile = runSync(currentProfileProvider().future());
    ASSERT_TRUE(profile && profile->tier == SubscriptionTier::Bronze);
    StudentSettingsScreen screen;
    screen.show();
    tapRow(screen, "ReplayTutorialRow");
    // A short wait gives any dialog time to open before the check that none did.
    QTest::qWait(50);
    EXPECT_TRUE(openDialogsOf<widgets::TutorialDialog>().isEmpty());
}

TEST_F(StudentSettings, LogOutSignsOutEndsTheTestRunAndGoesToTheLanding)
{
    signIn();
    ASSERT_TRUE(supabase().auth().currentSession().has_value());
    // Activated first, so the test can show that logging out clears it.
    testRunActiveProvider().activate();
    routerProvider().go(QStringLiteral("/student/settings"));
    ASSERT_TRUE(settle());
    StudentSettingsScreen screen;
    screen.show();
    tapRow(screen, "LogOutRow");
    ASSERT_TRUE(waitUntil([] { return routerProvider().currentLocation() == QStringLiteral("/"); }));
    EXPECT_FALSE(supabase().auth().currentSession().has_value());
    EXPECT_FALSE(testRunActiveProvider().value());
    // The logout request is waited for rather than checked once, because it can reach the server
    // after the route has already changed.
    EXPECT_TRUE(waitUntil([&] {
        return std::any_of(server->requests().begin(), server->requests().end(),
                           [](const FakeRequest &r) { return r.path() == QStringLiteral("/auth/v1/logout"); });
    })) << "the service is told, so the refresh token stops working";
}
