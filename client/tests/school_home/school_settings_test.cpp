/*
 * Checks the school settings screen during a test run. Each navigation row must route to its page,
 * and Log out must end the test run and return to the landing route. The language, theme and
 * tutorial rows must open their sheets, and the texts must follow the chosen locale. The fixture
 * settles on the settings route before building and showing a SchoolSettingsScreen, so each row
 * click starts there. A last test reads the home and settings content tables directly and requires
 * every field in each supported language.
 */
#include "core/auth/AuthProviders.h"
#include "core/widgets/LanguagePicker.h"
#include "core/widgets/theme/ThemePicker.h"
#include "core/widgets/tutorial/TutorialDialog.h"
#include "features/school/home/content/SchoolHomeContent.h"
#include "features/school/settings/SchoolSettingsScreen.h"
#include "features/school/settings/content/SchoolSettingsContent.h"
#include "support/PortalHomeTesting.h"

#include "CoroSync.h"
#include "core/i18n/LocaleNotifier.h"

using namespace lumivra;
using namespace lumivra::testing;
using namespace lumivra::testing::portal_home_testing;

namespace {

// Returns the first visible widget of type T, whether T is a top-level window itself or a
// descendant of one, and null when none is visible, so callers can poll until a sheet appears.
template <typename T>
T *openedAnywhere()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(top); found != nullptr && found->isVisible()) {
            return found;
        }
        if (T *found = top->findChild<T *>(); found != nullptr && found->isVisible()) {
            return found;
        }
    }
    return nullptr;
}

class SchoolSettingsTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        connectTo(QStringLiteral("http://127.0.0.1:9"));
        testRunActiveProvider().activate();
        // Navigation settles on the settings route before the screen is built, so each row's click
        // starts from a known location.
        routerProvider().go(QStringLiteral("/school/settings"));
        ASSERT_TRUE(settledOn(QStringLiteral("/school/settings")));
        screen = std::make_unique<SchoolSettingsScreen>();
        screen->resize(900, 900);
        screen->show();
    }
    void TearDown() override
    {
        // The screen is destroyed through its owner first, and then the remaining top-level
        // windows are closed.
        screen.reset();
        closeTopLevels();
        ClientFixture::TearDown();
    }
    std::unique_ptr<SchoolSettingsScreen> screen;
};

} // namespace

TEST_F(SchoolSettingsTest, RowsOpenTheirPages)
{
    struct Case {
        const char *row;
        const char *location;
    };
    const Case cases[] = {
        {"Manage billing", "/school/billing"},
        {"Change password", "/change-password"},
        {"FAQs", "/faqs/teacher"}, // schools read the teacher-and-school set
        {"Suggestions box", "/suggestions"},
        {"Delete account", "/delete-account"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        widgets::SettingsRow *row = rowTitled(screen.get(), QString::fromLatin1(c.row));
        ASSERT_NE(row, nullptr);
        click(row);
        EXPECT_TRUE(settledOn(QString::fromLatin1(c.location)));
        // Going back after each row lets the next row start from the settings route again.
        routerProvider().go(QStringLiteral("/school/settings"));
        ASSERT_TRUE(settledOn(QStringLiteral("/school/settings")));
    }
    // The billing row shows its subtitle, and the group headings appear in capitals.
    EXPECT_TRUE(showsText(screen.get(), QStringLiteral("Per-seat billing for your students")));
    EXPECT_TRUE(showsText(screen.get(), QStringLiteral("ACCOUNT")));
    EXPECT_TRUE(showsText(screen.get(), QStringLiteral("SUPPORT")));
}

TEST_F(SchoolSettingsTest, LogOutEndsTheTestRunAndReturnsToTheLandingPage)
{
    click(rowTitled(screen.get(), QStringLiteral("Log out")));
    EXPECT_TRUE(settledOn(QStringLiteral("/")));
    // Logging out must also clear the test-run flag, not only navigate.
    EXPECT_FALSE(testRunActiveProvider().value());
}

TEST_F(SchoolSettingsTest, LanguageThemeAndTutorialRowsOpenTheirSheets)
{
    widgets::SettingsRow *language = rowTitled(screen.get(), QStringLiteral("Language"));
    ASSERT_NE(language, nullptr);
    // Before it is opened, the language row shows the name of the current language.
    EXPECT_TRUE(showsText(language, QStringLiteral("English")));
    click(language);
    EXPECT_TRUE(waitUntil([] { return openedAnywhere<LanguagePickerRows>() != nullptr; }));
    // Closing every top-level window removes the sheet; the settings screen is shown again so the
    // next row can be clicked on a visible screen.
    closeTopLevels();
    screen->show();

    click(rowTitled(screen.get(), QStringLiteral("Theme")));
    EXPECT_TRUE(waitUntil([] { return openedAnywhere<widgets::ThemePicker>() != nullptr; }));
    closeTopLevels();
    screen->show();

    click(rowTitled(screen.get(), QStringLiteral("Replay tutorial")));
    widgets::TutorialDialog *tutorial = nullptr;
    // The dialog pointer is captured inside the polling lambda so its text can be checked once it
    // has opened.
    ASSERT_TRUE(waitUntil([&] { return (tutorial = openedAnywhere<widgets::TutorialDialog>()) != nullptr; }));
    // The replayed tutorial must use the school steps, the first and fourth titles included.
    EXPECT_TRUE(showsText(tutorial, QStringLiteral("Welcome to your School portal!")));
    EXPECT_TRUE(showsText(tutorial, QStringLiteral("Newsletters & emails")));
}

TEST_F(SchoolSettingsTest, TheScreenSpeaksTheChosenLanguage)
{
    // The English screen is dropped first, and the locale is set synchronously before the new
    // screen is built, so that screen is constructed with Zulu texts.
    screen.reset();
    runSync(localeProvider().setLocale(QStringLiteral("zu")));
    SchoolSettingsScreen zulu;
    EXPECT_NE(rowTitled(&zulu, QStringLiteral("Phuma")), nullptr);
    EXPECT_NE(rowTitled(&zulu, QStringLiteral("Phatha ukukhokha")), nullptr);
    EXPECT_TRUE(showsText(&zulu, QStringLiteral("Izilungiselelo")));
}

TEST(SchoolContent, EveryLanguageHasEveryText)
{
    for (const char *code : {"en", "es", "af", "zu", "st"}) {
        SCOPED_TRACE(code);
        const QString language = QString::fromLatin1(code);
        // Each language must have exactly one entry in both content maps, so at() below always
        // finds it.
        ASSERT_EQ(schoolHomeContent().count(language), 1U);
        ASSERT_EQ(schoolSettingsContent().count(language), 1U);
        const SchoolHomeContent &home = schoolHomeContent().at(language);
        for (const QString &text : {home.people, home.manageTeachers, home.manageStudents, home.manageParents, home.grow,
                                    home.agency, home.agencySubtitle, home.newsletters, home.messaging}) {
            // Text made only of whitespace counts as missing.
            EXPECT_FALSE(text.trimmed().isEmpty());
        }
        const SchoolSettingsContent &settings = schoolSettingsContent().at(language);
        for (const QString &text : {settings.title, settings.accountGroup, settings.language, settings.manageBilling,
                                    settings.manageBillingSubtitle, settings.changePassword, settings.support,
                                    settings.faqs, settings.suggestions, settings.deleteAccount, settings.logOut}) {
            EXPECT_FALSE(text.trimmed().isEmpty());
        }
        // Non-English entries must be translated; this is checked on one home field and one
        // settings field against English.
        if (language != QStringLiteral("en")) {
            EXPECT_NE(home.manageTeachers, schoolHomeContent().at(QStringLiteral("en")).manageTeachers);
            EXPECT_NE(settings.logOut, schoolSettingsContent().at(QStringLiteral("en")).logOut);
        }
    }
}
