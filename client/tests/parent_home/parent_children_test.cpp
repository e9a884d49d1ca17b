/*
 * Drives the parent's children screens against a real server as a signed-in parent, Pat. The
 * add-children screen links students by code and creates child accounts. The delete screen lists
 * linked children and opens a dialog that asks for a typed word before deleting. Tests read the
 * screens through named child widgets and accessors, wait for asynchronous loads with waitUntil,
 * and check results with SQL through scalar and exec. Providers are invalidated after direct
 * database changes so the lists reload. A last test checks where the tutorial dialog appears.
 */
#include "app/routes/ScreenRegistry.h"
#include "support/PortalHomeProbe.h"
#include "support/SignedInServerFixture.h"

#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MessageBar.h"
#include "core/widgets/account/FormField.h"
#include "features/parent/children/AddChildRepository.h"
#include "features/parent/children/AddChildrenScreen.h"
#include "features/parent/children/ChildrenListView.h"
#include "features/parent/children/DeleteChildAccountScreen.h"
#include "features/parent/children/DeleteChildDialog.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/parent/home/ParentHomeScreen.h"
#include "features/shared/portal_preview/PortalPreviewScreen.h"
#include "core/widgets/tutorial/TutorialDialog.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Client-side message for a blank name, a blank e-mail or a password under eight characters.
const QString kValidation = QStringLiteral("Fill in a name, email, and a password of at least 8 characters.");

// Joins each child card's name and code labels as "name|code" in findChildren order, so tests
// compare whole lists, order included.
QStringList cardTexts(ChildrenListView *list)
{
    QStringList texts;
    for (QWidget *card : list->findChildren<QWidget *>(QStringLiteral("childCard"))) {
        texts.append(card->findChild<QLabel *>(QStringLiteral("childName"))->text() + QLatin1Char('|') +
                     card->findChild<QLabel *>(QStringLiteral("childCode"))->text());
    }
    return texts;
}

// True once the list has left Loading within 10 seconds, whether it ends with children, an empty
// message or a failure.
bool settled(ChildrenListView *list)
{
    return waitUntil([list] { return list->showing() != ChildrenListView::Showing::Loading; }, 10000);
}

// Text of the last visible message bar found, or an empty string when none is visible.
QString messageBarText()
{
    const QList<widgets::MessageBar *> bars = visibleWidgets<widgets::MessageBar>();
    return bars.isEmpty() ? QString() : bars.last()->text();
}

} // namespace

// A signed-in parent "Pat" against the real server.
class ParentChildren : public SignedInServerFixture {
protected:
    // Every test starts with Pat signed up as a parent; the assertion stops the test if the server
    // returned another role.
    void SetUp() override
    {
        SignedInServerFixture::SetUp();
        m_parent = signUp(QStringLiteral("Pat"), QStringLiteral("pat@example.test"), PortalRole::Parent);
        ASSERT_EQ(m_parent.role, PortalRole::Parent);
    }

    // Creates the child through the repository as Pat, with a fixed password, and waits for the
    // result.
    void createChild(const QString &name, const QString &email)
    {
        runSync(addChildRepositoryProvider().createNew(email, name, QStringLiteral("child-pass-1"), m_parent.id));
    }
    // Looks the code up by display name, so names used within one test must be unique.
    QString codeOf(const QString &name)
    {
        return scalar(QStringLiteral("select unique_code from profiles where display_name = '%1'").arg(name));
    }
    // Takes the table and condition that follow "from". Example: "profiles where display_name =
    // 'Kim'" returns the count as text, such as "1".
    QString countOf(const QString &sql) { return scalar(QStringLiteral("select count(*) from ") + sql); }

    // The caller owns the shown screen; it is destroyed when the pointer leaves scope, which is
    // how tests close it.
    template <typename Screen>
    std::unique_ptr<Screen> show()
    {
        auto screen = std::make_unique<Screen>();
        screen->resize(700, 1000);
        screen->show();
        return screen;
    }

    Profile m_parent;
};

TEST_F(ParentChildren, BothScreensListTheLinkedChildrenWithTheirCodes)
{
    {
        // This first pair of screens lives only inside the block, so it is gone before the
        // children are created and fresh screens show the filled state.
        auto add = show<AddChildrenScreen>();
        ASSERT_TRUE(settled(add->childrenList()));
        EXPECT_EQ(add->childrenList()->message(), QStringLiteral("No children linked yet."));
        auto remove = show<DeleteChildAccountScreen>();
        EXPECT_EQ(remove->childrenList()->message(), QStringLiteral("No children linked to your account."));
    }
    createChild(QStringLiteral("Kim"), QStringLiteral("kim@example.test"));
    createChild(QStringLiteral("Lee"), QStringLiteral("lee@example.test"));
    // Invalidated because the children were created directly through the repository, behind the
    // provider's back.
    parentChildrenProvider().invalidate();
    const QList<ParentChild> children = runSync(parentChildrenProvider().future());
    ASSERT_EQ(children.size(), 2);
    // The test expects Kim first, in creation order, and a new child on the free tier.
    EXPECT_EQ(children[0].id, scalar(QStringLiteral("select id from profiles where display_name = 'Kim'")));
    EXPECT_EQ(children[0].tier, SubscriptionTier::Free);

    auto add = show<AddChildrenScreen>();
    ASSERT_TRUE(settled(add->childrenList()));
    // Both screens must show the same cards, each carrying the code stored in profiles.
    const QStringList expected{QStringLiteral("Kim|Code: ") + codeOf(QStringLiteral("Kim")),
                               QStringLiteral("Lee|Code: ") + codeOf(QStringLiteral("Lee"))};
    EXPECT_EQ(cardTexts(add->childrenList()), expected);
    auto remove = show<DeleteChildAccountScreen>();
    EXPECT_EQ(cardTexts(remove->childrenList()), expected);
    // The delete screen shows one delete button per child, plus an explanation label.
    EXPECT_EQ(remove->findChildren<QToolButton *>(QStringLiteral("deleteChild")).size(), 2);
    EXPECT_NE(remove->findChild<QLabel *>(QStringLiteral("childrenExplanation")), nullptr);
}

TEST_F(ParentChildren, ALoadFailureShowsThePrefixedError)
{
    // Renaming the links table makes loading the children fail on the server.
    exec(QStringLiteral("alter table parent_child_links rename to parent_child_links_gone"));
    auto add = show<AddChildrenScreen>();
    ASSERT_TRUE(settled(add->childrenList()));
    EXPECT_EQ(add->childrenList()->showing(), ChildrenListView::Showing::Failure);
    EXPECT_TRUE(add->childrenList()->message().startsWith(QStringLiteral("Could not load children: ")));
    // Longer than the prefix means the server's error text follows it.
    EXPECT_GT(add->childrenList()->message().size(), QStringLiteral("Could not load children: ").size());
    auto remove = show<DeleteChildAccountScreen>();
    // The delete screen uses its own, shorter prefix for the same failure.
    EXPECT_TRUE(remove->childrenList()->message().startsWith(QStringLiteral("Could not load: ")));
}

TEST_F(ParentChildren, CreatingAChildChecksTheFieldsThenShowsTheServersAnswer)
{
    // An existing account whose e-mail the fourth case reuses.
    createChild(QStringLiteral("Taken"), QStringLiteral("taken@example.test"));
    struct Case {
        const char *name;
        const char *email;
        const char *password;
        std::optional<QString> error; // nothing: created
    };
    // The first three cases fail the client's check. The last one succeeds: the profile name is
    // expected to read "Kim" without its spaces, while the password's spaces count towards the
    // eight.
    const Case cases[] = {
        {"Kim", "kim@example.test", "1234567", kValidation},    // 7 characters never reach the server
        {"   ", "kim@example.test", "12345678", kValidation},   // a blank name
        {"Kim", "  ", "12345678", kValidation},                 // a blank e-mail
        {"Kim", "taken@example.test", "12345678", QStringLiteral("An account with that e-mail already exists.")},
        {"Kim", "not-an-email", "12345678", QStringLiteral("Enter a valid e-mail address.")},
        {" Kim ", " kim@example.test ", "  pass  ", std::nullopt}, // 8 with the spaces, which count
    };
    auto screen = show<AddChildrenScreen>();
    // Switches to the second tab, which holds the create form used below.
    screen->tabs()->setCurrentIndex(1);
    for (const Case &c : cases) {
        screen->nameField()->setText(QString::fromLatin1(c.name));
        screen->emailField()->setText(QString::fromLatin1(c.email));
        screen->passwordField()->setText(QString::fromLatin1(c.password));
        QTest::mouseClick(screen->createButton(), Qt::LeftButton);
        // A case the client rejects may never turn busy, so this wait can pass at once.
        ASSERT_TRUE(waitUntil([&] { return !screen->isBusy(); }, 10000));
        if (c.error) {
            EXPECT_EQ(screen->errorLine()->text(), *c.error) << c.name << "/" << c.email << "/" << c.password;
            EXPECT_TRUE(screen->errorLine()->isVisible());
            // On failure the typed password stays in place so the form can be corrected.
            EXPECT_EQ(screen->passwordField()->text(), QString::fromLatin1(c.password)) << "the form is kept";
            EXPECT_EQ(countOf(QStringLiteral("auth.users where email = 'kim@example.test'")), QStringLiteral("0"));
            continue;
        }
        // Success clears the error and all three fields.
        EXPECT_TRUE(screen->errorLine()->text().isEmpty());
        EXPECT_TRUE(screen->nameField()->text().isEmpty());
        EXPECT_TRUE(screen->emailField()->text().isEmpty());
        EXPECT_TRUE(screen->passwordField()->text().isEmpty());
        EXPECT_EQ(messageBarText(), QStringLiteral("Child account created!"));
        EXPECT_EQ(scalar(QStringLiteral("select p.display_name from profiles p join auth.users u on u.id = p.id "
                                        "where u.email = 'kim@example.test'")),
                  QStringLiteral("Kim"));
        // Two cards are expected, the earlier "Taken" child and Kim, with Kim last.
        ASSERT_TRUE(waitUntil([&] { return cardTexts(screen->childrenList()).size() == 2; }, 10000));
        EXPECT_TRUE(cardTexts(screen->childrenList()).last().startsWith(QStringLiteral("Kim|Code: ")));
    }
}

TEST_F(ParentChildren, LinkingByCodeAcceptsOnlyStudents)
{
    // A student no longer linked to anyone, and a parent: both have codes.
    runSync(addChildRepositoryProvider().createNew(QStringLiteral("sam@example.test"), QStringLiteral("Sam"),
                                                   QStringLiteral("child-pass-1"), m_parent.id));
    // Removing every link leaves Sam a student with a code but no parent.
    exec(QStringLiteral("delete from parent_child_links"));
    // A code that belongs to a parent must be refused like an unknown one.
    const QString parentCode = codeOf(QStringLiteral("Pat"));
    auto screen = show<AddChildrenScreen>();
    ASSERT_TRUE(settled(screen->childrenList()));
    struct Case {
        QString typed;
        std::optional<QString> error; // nothing: linked
    };
    const QString sam = codeOf(QStringLiteral("Sam"));
    // Sam's code, typed in lower case with surrounding spaces, is expected to link.
    const Case cases[] = {
        {QStringLiteral("NOPE9999"), QStringLiteral("No student found with that code.")},
        {parentCode, QStringLiteral("No student found with that code.")},
        {QStringLiteral(" ") + sam.toLower() + QStringLiteral(" "), std::nullopt},
    };
    for (const Case &c : cases) {
        // Cleared so each case types into an empty field.
        screen->codeField()->setText(QString());
        QTest::keyClicks(screen->codeField()->edit(), c.typed);
        // The field upper-cases keys as they are typed but keeps the spaces, so " abc " shows as "
        // ABC ".
        EXPECT_EQ(screen->codeField()->text(), c.typed.toUpper()) << "typing shows capitals";
        QTest::mouseClick(screen->linkButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !screen->isBusy(); }, 10000));
        if (c.error) {
            EXPECT_EQ(screen->errorLine()->text(), *c.error) << c.typed.toStdString();
            EXPECT_EQ(screen->codeField()->text(), c.typed.toUpper()) << "the typed code is kept";
            continue;
        }
        EXPECT_TRUE(screen->errorLine()->text().isEmpty());
        EXPECT_TRUE(screen->codeField()->text().isEmpty());
        // A code only asks: Sam waits in the list until Sam accepts.
        EXPECT_EQ(messageBarText(), QStringLiteral("Request sent! Sam can accept it on their home screen."));
        // The children and the requests reload side by side; the card shows once both have.
        ASSERT_TRUE(waitUntil(
            [&] {
                return screen->childrenList()->pending().size() == 1 &&
                       screen->childrenList()->showing() == ChildrenListView::Showing::Children;
            },
            10000));
        // Sam is only pending, so no regular child card exists yet.
        EXPECT_TRUE(cardTexts(screen->childrenList()).isEmpty());
        const auto *pendingCard = screen->childrenList()->findChild<QWidget *>(QStringLiteral("pendingChildCard"));
        ASSERT_NE(pendingCard, nullptr);
        EXPECT_EQ(pendingCard->findChild<QLabel *>(QStringLiteral("pendingChildName"))->text(), QStringLiteral("Sam"));
        EXPECT_EQ(pendingCard->findChild<QLabel *>(QStringLiteral("pendingChildState"))->text(),
                  QStringLiteral("Waiting for your child to accept"));
    }
    // Sam accepts: the parent's list shows Sam with the code, and nothing waits.
    exec(QStringLiteral("select set_config('request.jwt.claims', json_build_object('sub', id)::text, false) "
                        "from profiles where display_name = 'Sam'; "
                        "select answer_link_request(id, true) from link_requests"));
    // The SQL set the JWT claims so the database acts as Sam, then accepted every row in
    // link_requests, here Sam's single request. Both providers are invalidated because the change
    // happened outside the app.
    parentChildrenProvider().invalidate();
    pendingChildrenProvider().invalidate();
    ASSERT_TRUE(waitUntil([&] { return cardTexts(screen->childrenList()).size() == 1; }, 10000));
    EXPECT_EQ(cardTexts(screen->childrenList()).first(), QStringLiteral("Sam|Code: ") + sam);
    // The pending list empties on its own schedule, so it gets its own wait.
    EXPECT_TRUE(waitUntil([&] { return screen->childrenList()->pending().isEmpty(); }, 10000));
}

// A code of only spaces is refused before anything is sent: the screen never turns busy and shows
// no error.
TEST_F(ParentChildren, ABlankCodeSendsNothing)
{
    auto screen = show<AddChildrenScreen>();
    screen->codeField()->setText(QStringLiteral("   "));
    QTest::mouseClick(screen->linkButton(), Qt::LeftButton);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_TRUE(screen->errorLine()->text().isEmpty());
}

TEST_F(ParentChildren, DeleteIsEnabledOnlyByTheTypedWord)
{
    createChild(QStringLiteral("Kim"), QStringLiteral("kim@example.test"));
    auto screen = show<DeleteChildAccountScreen>();
    ASSERT_TRUE(settled(screen->childrenList()));
    // The card's delete button opens the dialog, which openDialog then returns; its title names
    // the child.
    QTest::mouseClick(screen->findChild<QToolButton *>(QStringLiteral("deleteChild")), Qt::LeftButton);
    DeleteChildDialog *dialog = screen->openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText(), QStringLiteral("Delete Kim's account?"));
    struct Case {
        const char *typed;
        bool enabled;
    };
    // Going by these cases, the button enables only when the text, trimmed and ignoring case, is
    // "delete". "  delete  " and "DELETE" enable it; "DELET", "DELETE IT" and "remove" do not.
    const Case cases[] = {{"", false},          {"delete", true},     {"  delete  ", true}, {"DELET", false},
                          {"DELETE IT", false}, {"remove", false},    {"DELETE", true}};
    for (const Case &c : cases) {
        // Cleared each time so typed cases do not pile up in the field.
        dialog->confirmationField()->clear();
        QTest::keyClicks(dialog->confirmationField(), QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog->deleteButton()->isEnabled(), c.enabled) << "'" << c.typed << "'";
    }
    // Cancelling closes the dialog and must leave Kim's profile in place.
    dialog->cancelButton()->click();
    EXPECT_TRUE(waitUntil([&] { return screen->openDialog() == nullptr; }));
    EXPECT_EQ(countOf(QStringLiteral("profiles where display_name = 'Kim'")), QStringLiteral("1"));
}

TEST_F(ParentChildren, DeletingAChildRemovesTheAccountAndReloadsTheList)
{
    createChild(QStringLiteral("Kim"), QStringLiteral("kim@example.test"));
    auto screen = show<DeleteChildAccountScreen>();
    ASSERT_TRUE(settled(screen->childrenList()));
    // askToDelete opens the dialog for a child directly, without the card button; lower-case
    // "delete" is enough to confirm.
    DeleteChildDialog *dialog = screen->askToDelete(screen->childrenList()->children().first());
    QTest::keyClicks(dialog->confirmationField(), QStringLiteral("delete"));
    dialog->deleteButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen->openDialog() == nullptr; }, 10000));
    // Both the profile and the sign-in account are gone, and the list reloads to Empty.
    EXPECT_EQ(countOf(QStringLiteral("profiles where display_name = 'Kim'")), QStringLiteral("0"));
    EXPECT_EQ(countOf(QStringLiteral("auth.users where email = 'kim@example.test'")), QStringLiteral("0"));
    EXPECT_EQ(messageBarText(), QStringLiteral("Kim's account has been deleted."));
    EXPECT_TRUE(waitUntil([&] { return screen->childrenList()->showing() == ChildrenListView::Showing::Empty; }));
}

TEST_F(ParentChildren, ARefusedDeletionStaysInTheDialogWithTheServersReason)
{
    createChild(QStringLiteral("Kim"), QStringLiteral("kim@example.test"));
    auto screen = show<DeleteChildAccountScreen>();
    ASSERT_TRUE(settled(screen->childrenList()));
    DeleteChildDialog *dialog = screen->askToDelete(screen->childrenList()->children().first());
    // Unlinking after the dialog opens makes the server, not the client, refuse the deletion.
    exec(QStringLiteral("delete from parent_child_links")); // no longer this parent's child
    QTest::keyClicks(dialog->confirmationField(), QStringLiteral("DELETE"));
    dialog->deleteButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isBusy(); }, 10000));
    // The refusal keeps the same dialog open with the server's reason and the button enabled for
    // another try.
    EXPECT_EQ(screen->openDialog(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->errorLine()->text(), QStringLiteral("You can only delete the accounts of your own children."));
    EXPECT_TRUE(dialog->deleteButton()->isEnabled());
    EXPECT_EQ(countOf(QStringLiteral("profiles where display_name = 'Kim'")), QStringLiteral("1"));
    // The dialog is closed before the screen leaves scope.
    dialog->cancelButton()->click();
}

TEST_F(ParentChildren, TheTutorialRunsOnTheParentsOwnHomeButNotInAPreview)
{
    const auto closeAllTutorials = [] {
        for (widgets::TutorialDialog *dialog : visibleWidgets<widgets::TutorialDialog>()) {
            dialog->close();
        }
    };
    {
        // A parent-role preview built through the screen registry must not open a tutorial; 300 ms
        // is allowed for one to appear.
        PortalPreviewScreen preview(PortalRole::Parent, &ScreenRegistry::buildPage);
        preview.show();
        QTest::qWait(300);
        EXPECT_TRUE(visibleWidgets<widgets::TutorialDialog>().isEmpty());
    }
    // On Pat's own home the tutorial opens with eight pages in its stacked widget.
    ParentHomeScreen home(m_parent);
    home.show();
    ASSERT_TRUE(waitUntil([] { return !visibleWidgets<widgets::TutorialDialog>().isEmpty(); }));
    EXPECT_EQ(visibleWidgets<widgets::TutorialDialog>().first()->findChild<QStackedWidget *>()->count(), 8);
    // Then the seasonal and the holiday announcements, one after the other.
    for (int shown = 0; shown < 3; ++shown) {
        // The wait's result is not checked, so fewer than three dialogs does not fail the test.
        // The first pass closes the tutorial itself.
        waitUntil([] { return !visibleWidgets<widgets::TutorialDialog>().isEmpty(); }, 2000);
        closeAllTutorials();
    }
}
