/*
 * Runs school member management against a real server with a signed-in school account. It covers
 * creating teachers and students, the seat limit on students, linking an outside person by their
 * unique code, and the ManageMembersScreen form checks and empty state. Repository calls are
 * asynchronous and are run to completion with runSync, while direct SQL through exec and scalar
 * sets up server state and inspects the stored rows. failureOf turns a backend refusal into its
 * message, so a test can expect a failure without its own try block.
 */
#include "features/school/members/ManageMembersScreen.h"
#include "features/school/members/content/ManageMembersContent.h"
#include "features/school/members/data/SchoolMembersProvider.h"
#include "features/school/members/data/SchoolMembersRepository.h"

#include "core/supabase/BackendError.h"
#include "core/widgets/account/FormField.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "support/SignedInServerFixture.h"

#include "CoroSync.h"

#include <QTabWidget>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// English texts for the member screens, used to compare against the screen's error line and the
// role texts.
const ManageMembersContent &english() { return localized(manageMembersContent(), QStringLiteral("en")); }

// Runs the call to completion and returns the BackendError message if one is thrown, or nullopt on
// success; any other exception propagates. Taking a factory lets the asynchronous task be created
// inside the try block.
template <typename Call>
std::optional<QString> failureOf(Call call)
{
    try {
        runSync(call());
    } catch (const BackendError &error) {
        return error.message();
    }
    return std::nullopt;
}

} // namespace

class SchoolMembers : public SignedInServerFixture {
protected:
    void SetUp() override
    {
        SignedInServerFixture::SetUp();
        // Each test signs up a fresh school account, and its id scopes every repository call.
        school = signUp(QStringLiteral("Hillside High"), QStringLiteral("office@hillside.test"), PortalRole::School);
        ASSERT_FALSE(school.id.isEmpty());
    }

    const SchoolMembersRepository &repository() { return schoolMembersRepositoryProvider(); }

    // Fetches the school's current members of one role and waits for the result.
    QList<SchoolMember> roster(PortalRole role)
    {
        return runSync(repository().fetchMembers(school.id, role));
    }

    Profile school;
};

TEST_F(SchoolMembers, CreatedTeachersJoinTheRosterAndCanBeRemoved)
{
    runSync(repository().createMember(QStringLiteral("ms.dlamini@hillside.test"), QStringLiteral("Ms Dlamini"),
                                      QStringLiteral("teach-pass-1"), PortalRole::Teacher, school.id));
    const QList<SchoolMember> teachers = roster(PortalRole::Teacher);
    ASSERT_EQ(teachers.size(), 1);
    EXPECT_EQ(teachers.first().displayName, QStringLiteral("Ms Dlamini"));
    // Creating a member assigns the new account a unique code.
    EXPECT_FALSE(teachers.first().uniqueCode.isEmpty());
    EXPECT_TRUE(roster(PortalRole::Student).isEmpty());
    // The created account is stored in profiles with the teacher role.
    EXPECT_EQ(scalar(QStringLiteral("select role from profiles where id = '%1'").arg(teachers.first().id)),
              QStringLiteral("teacher"));

    // Removal is checked from both sides: the roster must be empty, yet the profile row must
    // remain.
    runSync(repository().removeMember(teachers.first().id, school.id));
    EXPECT_TRUE(roster(PortalRole::Teacher).isEmpty());
    // Off the roster, the account itself stays.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from profiles where id = '%1'").arg(teachers.first().id)),
              QStringLiteral("1"));
}

TEST_F(SchoolMembers, StudentsNeedAFreeSeat)
{
    // Returns a fresh factory for each email, since failureOf calls its argument to start each
    // attempt.
    const auto createStudent = [this](const QString &email) {
        return [this, email] {
            return repository().createMember(email, QStringLiteral("Learner"), QStringLiteral("learn-pass-1"),
                                             PortalRole::Student, school.id);
        };
    };
    // A new school has no free seat yet, so the first student is refused with a non-empty message
    // and nobody joins the roster.
    const std::optional<QString> noSeats = failureOf(createStudent(QStringLiteral("a@hillside.test")));
    ASSERT_TRUE(noSeats.has_value());
    EXPECT_FALSE(noSeats->isEmpty());
    EXPECT_TRUE(roster(PortalRole::Student).isEmpty());

    // Upserts a seat limit of one for this school, whether or not its schools row already exists.
    exec(QStringLiteral("insert into schools (id, seat_limit) values ('%1', 1) "
                        "on conflict (id) do update set seat_limit = 1").arg(school.id));
    // With one seat, the first student is accepted and the next is refused, leaving the roster at
    // one.
    EXPECT_EQ(failureOf(createStudent(QStringLiteral("b@hillside.test"))), std::nullopt);
    EXPECT_EQ(roster(PortalRole::Student).size(), 1);
    const std::optional<QString> full = failureOf(createStudent(QStringLiteral("c@hillside.test")));
    ASSERT_TRUE(full.has_value());
    EXPECT_FALSE(full->isEmpty());
    EXPECT_EQ(roster(PortalRole::Student).size(), 1);
}

TEST_F(SchoolMembers, ACodeAsksThePersonAndTheyShowAsWaiting)
{
    runSync(repository().createMember(QStringLiteral("khumalo@hillside.test"), QStringLiteral("Mr Khumalo"),
                                      QStringLiteral("teach-pass-1"), PortalRole::Teacher, school.id));
    ASSERT_EQ(roster(PortalRole::Teacher).size(), 1);
    const QString teacherId = roster(PortalRole::Teacher).first().id;
    // Now someone outside the school, found by their code.
    exec(QStringLiteral("delete from school_members where member_id = '%1'").arg(teacherId));
    const QString code = scalar(QStringLiteral("select unique_code from profiles where id = '%1'").arg(teacherId));

    // The code is lower-cased and padded with spaces, so a match shows the link trims the code and
    // ignores its case.
    const MemberLinkOutcome outcome =
        runSync(repository().linkMember(QStringLiteral("  ") + code.toLower() + QStringLiteral(" "), PortalRole::Teacher,
                                        school.id));
    // Linking does not add the person: the outcome is pending, the roster stays empty, and the
    // person appears only in the pending list for their role.
    EXPECT_TRUE(outcome.pending);
    EXPECT_EQ(outcome.displayName, QStringLiteral("Mr Khumalo"));
    EXPECT_TRUE(roster(PortalRole::Teacher).isEmpty());
    const QList<PendingMember> waiting = runSync(repository().fetchPending(PortalRole::Teacher));
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting.first().displayName, QStringLiteral("Mr Khumalo"));
    EXPECT_TRUE(runSync(repository().fetchPending(PortalRole::Student)).isEmpty());

    // A code of the wrong role finds nobody, with the server's reason.
    const std::optional<QString> wrongRole = failureOf(
        [&] { return repository().linkMember(code, PortalRole::Parent, school.id); });
    ASSERT_TRUE(wrongRole.has_value());
    EXPECT_FALSE(wrongRole->isEmpty());
}

TEST_F(SchoolMembers, TheScreenChecksTheCreateFormBeforeAnyCall)
{
    struct Case {
        const char *name;
        const char *email;
        const char *password;
        bool accepted;
    };
    // Each rejected case breaks one rule (password length, blank name or blank email), and all of
    // them must show the same createInvalid message.
    const Case cases[] = {
        {"Ms Ndlovu", "ndlovu@hillside.test", "1234567", false}, // 7 characters
        {"  ", "ndlovu@hillside.test", "12345678", false},
        {"Ms Ndlovu", " ", "12345678", false},
        {"Ms Ndlovu", "ndlovu@hillside.test", "12345678", true}, // exactly 8
    };
    ManageMembersScreen screen(PortalRole::Teacher);
    screen.show();
    ASSERT_NE(screen.tabs(), nullptr);
    // The teacher screen has two tabs, unlike the parent screen, which has none.
    EXPECT_EQ(screen.tabs()->count(), 2);
    for (const Case &c : cases) {
        screen.nameField()->setText(QString::fromLatin1(c.name));
        screen.emailField()->setText(QString::fromLatin1(c.email));
        screen.passwordField()->setText(QString::fromLatin1(c.password));
        // createMember is awaited so the error line or the cleared form can be read right after
        // it.
        runSync(screen.createMember());
        if (c.accepted) {
            EXPECT_TRUE(screen.errorLine()->isHidden()) << screen.errorLine()->text().toStdString();
            // A successful create clears the form.
            EXPECT_TRUE(screen.nameField()->text().isEmpty());
        } else {
            EXPECT_EQ(screen.errorLine()->text(), english().createInvalid) << c.password;
        }
    }
    // Only the accepted case reached the server, so exactly one membership row exists.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from school_members")), QStringLiteral("1"));
    // The screen reloads its roster after the create, so the test waits for the Members view
    // before reading it.
    ASSERT_TRUE(waitUntil([&] { return screen.showing() == ManageMembersScreen::Showing::Members; }));
    ASSERT_EQ(screen.members().size(), 1);
    EXPECT_EQ(screen.members().first().displayName, QStringLiteral("Ms Ndlovu"));
}

TEST_F(SchoolMembers, ParentsHaveNoCreateFormAndAnEmptyRosterSaysSo)
{
    ManageMembersScreen screen(PortalRole::Parent);
    screen.show();
    // Parents have no create form: neither the tabs nor the create button exists.
    EXPECT_EQ(screen.tabs(), nullptr);
    EXPECT_EQ(screen.createButton(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return screen.showing() == ManageMembersScreen::Showing::Empty; }));
    // An empty parent roster shows its own message instead of a list.
    EXPECT_EQ(screen.listMessage(), QStringLiteral("No parents added yet."));

    // A code nobody has: the server's reason, or the screen's own fall-back.
    screen.codeField()->setText(QStringLiteral("ZZZZZZ"));
    runSync(screen.addMember());
    EXPECT_FALSE(screen.errorLine()->isHidden());
    EXPECT_FALSE(screen.errorLine()->text().isEmpty());
    // A failed link keeps the code in the field so it can be corrected.
    EXPECT_EQ(screen.codeField()->text(), QStringLiteral("ZZZZZZ"));
}

TEST(ManageMembersContent, RoleTextsNameTheirRole)
{
    // The English texts name the role in titles, headings, confirmations and the no-match message.
    EXPECT_EQ(english().teacher.title, QStringLiteral("Manage teachers"));
    EXPECT_EQ(english().student.listHeading, QStringLiteral("Your students"));
    EXPECT_EQ(english().teacher.added, QStringLiteral("Teacher added!"));
    EXPECT_EQ(english().student.created, QStringLiteral("Student account created!"));
    EXPECT_EQ(english().teacher.noMatch, QStringLiteral("No matching teacher found for that code."));
    for (const char *code : {"es", "af", "zu", "st"}) {
        const auto found = manageMembersContent().find(QString::fromLatin1(code));
        ASSERT_NE(found, manageMembersContent().end()) << code;
        for (const ManageMembersRoleTexts *role : {&found->second.teacher, &found->second.student, &found->second.parent}) {
            // Every role title in a translation must differ from the English teacher title.
            EXPECT_NE(role->title, english().teacher.title) << code;
            EXPECT_FALSE(role->noMatch.isEmpty()) << code;
        }
        // Each translation must keep the placeholders that are filled in at run time.
        EXPECT_TRUE(found->second.codeLine.contains(QLatin1String("{code}"))) << code;
        EXPECT_TRUE(found->second.loadFailed.contains(QLatin1String("{error}"))) << code;
        EXPECT_TRUE(found->second.requestSent.contains(QLatin1String("{name}"))) << code;
    }
}
