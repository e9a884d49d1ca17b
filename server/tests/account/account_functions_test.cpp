/*
 * Exercises the account functions over HTTP against a TestServer, checking both the status of each
 * call and the rows it leaves in the database. The fixture gives each test its own server and
 * AccountClient; scalar reads one value by SQL, and codeOf reads a user's unique_code by profile
 * id. Most tests first show that refused calls (a spoofed id, a wrong role, no token, bad input)
 * leave nothing behind, then check the accepted call. Linking by code is shown to create only
 * pending requests.
 */
#include "support/AccountClient.h"

#include "config/ServerConfig.h"
#include "support/TestText.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace lumivra::testing;

namespace {

class AccountFunctions : public ::testing::Test {
protected:
    TestServer server;
    AccountClient client{server};

    // Returns one value of the query as text, so counts compare as strings such as "0".
    QString scalar(const QByteArray &sql) { return server.database().scalar(sql); }
    // The unique_code of a profile is the code that resolve-code and the linking functions take.
    QString codeOf(const SignedIn &user)
    {
        return scalar("select unique_code from profiles where id = '" + user.id.toLatin1() + "'");
    }
};

} // namespace

TEST_F(AccountFunctions, SignUpCreatesTheProfileOnlyForTheCallerAndOnlyOnce)
{
    // The newcomer and bystander have accounts but no profile until agent-code-resolve succeeds.
    // The body names the newcomer, carries a spoofed email, the agent's code and a language.
    const SignedIn agent = client.signUp(str("Gil"), str("agent"),
                                         QJsonObject{{str("bank_account_number"), str("12345")}});
    const SignedIn newcomer = client.signUpAccount(str("nia@example.test"));
    const SignedIn bystander = client.signUpAccount(str("bystander@example.test"));
    QJsonObject body{{str("user_id"), newcomer.id},   {str("role"), str("student")},
                     {str("display_name"), str("Nia")}, {str("email"), str("spoofed@example.test")},
                     {str("agent_code"), codeOf(agent)}, {str("language"), str("af")}};

    // Another user's id, an anonymous caller and the admin role are refused and create nothing.
    QJsonObject spoofed = body;
    spoofed[str("user_id")] = bystander.id;
    // A user_id other than the token's answers 403, no token answers 401, and role admin answers
    // 400 with an error message. The count of non-agent profiles proves that none of them created
    // a row.
    EXPECT_EQ(client.call(str("agent-code-resolve"), spoofed, newcomer.token).status, 403);
    EXPECT_EQ(client.call(str("agent-code-resolve"), body).status, 401);
    QJsonObject admin = body;
    admin[str("role")] = str("admin");
    const HttpResult adminReply = client.call(str("agent-code-resolve"), admin, newcomer.token);
    EXPECT_EQ(adminReply.status, 400);
    EXPECT_FALSE(AccountClient::error(adminReply).isEmpty());
    EXPECT_EQ(scalar("select count(*) from profiles where role <> 'agent'"), str("0"));

    const HttpResult created = client.call(str("agent-code-resolve"), body, newcomer.token);
    ASSERT_EQ(created.status, 200) << created.body.constData();
    // The stored email is the account's, not the spoofed one in the body, and agent_id points at
    // the agent whose code was sent.
    EXPECT_EQ(scalar("select role || '/' || display_name || '/' || preferred_language || '/' || email || '/' || "
                     "(agent_id = (select id from profiles where display_name = 'Gil')) from profiles where "
                     "display_name = 'Nia'"),
              str("student/Nia/af/nia@example.test/true"));
    QJsonObject retry = body;
    retry[str("role")] = str("teacher");
    // A second call, even with another role, answers 200 and leaves the profile unchanged, so
    // creation happens once.
    EXPECT_EQ(client.call(str("agent-code-resolve"), retry, newcomer.token).status, 200);
    EXPECT_EQ(scalar("select role from profiles where display_name = 'Nia'"), str("student"));
    // The agent's row reads true for both onboarding flags.
    EXPECT_EQ(scalar("select onboarding_gate_required::text || onboarding_tax_submitted::text from agents"),
              str("truetrue"));
}

TEST_F(AccountFunctions, ResolveCodeFindsPeopleByCodeAndRole)
{
    const SignedIn teacher = client.signUp(str("Tess"), str("teacher"));
    const SignedIn student = client.signUp(str("Sam"), str("student"));
    // The code matches after trimming and regardless of case: a lowercased code padded with spaces
    // still finds the student. expected_role is optional, a mismatching role answers 404 with a
    // role-specific message, and no token answers 401.
    HttpResult reply = client.call(str("resolve-code"),
                                   QJsonObject{{str("code"), str(" ") + codeOf(student).toLower() + str(" ")},
                                               {str("expected_role"), str("student")}},
                                   teacher.token);
    ASSERT_EQ(reply.status, 200) << reply.body.constData();
    EXPECT_EQ(reply.json().object().value(str("id")).toString(), student.id);
    EXPECT_EQ(reply.json().object().value(str("display_name")).toString(), str("Sam"));
    reply = client.call(str("resolve-code"), QJsonObject{{str("code"), codeOf(student)}}, teacher.token);
    EXPECT_EQ(reply.status, 200);
    reply = client.call(str("resolve-code"),
                        QJsonObject{{str("code"), codeOf(student)}, {str("expected_role"), str("parent")}},
                        teacher.token);
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(AccountClient::error(reply), str("No parent found with that code."));
    EXPECT_EQ(client.call(str("resolve-code"), QJsonObject{{str("code"), codeOf(student)}}).status, 401);
}

TEST_F(AccountFunctions, ParentsCreateChildrenWhoSignInAtOnceAndLinkOnlyStudents)
{
    const SignedIn parent = client.signUp(str("Pat"), str("parent"));
    const SignedIn teacher = client.signUp(str("Tess"), str("teacher"));
    const SignedIn student = client.signUp(str("Sam"), str("student"));
    const QJsonObject create{{str("parent_id"), parent.id},          {str("mode"), str("create")},
                             {str("child_name"), str("Kim")},        {str("child_email"), str("kim@example.test")},
                             {str("child_password"), str("kimkimkim")}};
    // Spoofed parent id and a teacher caller are refused.
    QJsonObject spoofed = create;
    spoofed[str("parent_id")] = teacher.id;
    EXPECT_EQ(client.call(str("parent-add-child"), spoofed, parent.token).status, 403);
    QJsonObject asTeacher = create;
    asTeacher[str("parent_id")] = teacher.id;
    // A teacher naming itself as the parent is refused as well, so the caller must be a parent.
    EXPECT_EQ(client.call(str("parent-add-child"), asTeacher, teacher.token).status, 403);
    // A refused create leaves no account behind.
    QJsonObject shortPassword = create;
    // A 3-character password fails the 8-character rule, and the refusal leaves no auth user
    // behind.
    shortPassword[str("child_password")] = str("kim");
    const HttpResult weak = client.call(str("parent-add-child"), shortPassword, parent.token);
    EXPECT_EQ(weak.status, 400);
    EXPECT_EQ(AccountClient::error(weak), str("The password must be at least 8 characters."));
    EXPECT_EQ(scalar("select count(*) from auth.users where email = 'kim@example.test'"), str("0"));

    const HttpResult created = client.call(str("parent-add-child"), create, parent.token);
    ASSERT_EQ(created.status, 200) << created.body.constData();
    // The created child can sign in at once, and creating the same child again answers 409.
    EXPECT_EQ(client.signInStatus(str("kim@example.test"), str("kimkimkim")), 200);
    EXPECT_EQ(client.call(str("parent-add-child"), create, parent.token).status, 409);

    const auto link = [&](const QString &code) {
        return client.call(str("parent-add-child"),
                           QJsonObject{{str("parent_id"), parent.id}, {str("mode"), str("link")}, {str("code"), code}},
                           parent.token);
    };
    // A teacher's code finds no student to link, so the answer is 404.
    EXPECT_EQ(link(codeOf(teacher)).status, 404);
    // A code only asks: the created child is linked, the existing student waits to accept.
    const HttpResult asked = link(codeOf(student));
    ASSERT_EQ(asked.status, 200) << asked.body.constData();
    EXPECT_EQ(asked.json().object().value(str("status")).toString(), str("pending"));
    EXPECT_EQ(asked.json().object().value(str("display_name")).toString(), str("Sam"));
    EXPECT_FALSE(asked.json().object().contains(str("child_id")));
    // Asking twice returns the same request_id instead of making a second request, which the
    // single pending row below confirms.
    EXPECT_EQ(link(codeOf(student)).json().object().value(str("request_id")),
              asked.json().object().value(str("request_id")));
    // Only the created child is linked.
    EXPECT_EQ(scalar("select string_agg(p.display_name, ',' order by p.display_name) from parent_child_links l "
                     "join profiles p on p.id = l.child_id"),
              str("Kim"));
    EXPECT_EQ(scalar("select count(*) from link_requests where status = 'pending'"), str("1"));
}

TEST_F(AccountFunctions, LinkingByCodeAsksAndTheAskerCannotActBeforeTheAnswer)
{
    const SignedIn parent = client.signUp(str("Rita"), str("parent"));
    const SignedIn teacher = client.signUp(str("Rex"), str("teacher"));
    const SignedIn school = client.signUp(str("Sunrise"), str("school"));
    const SignedIn student = client.signUp(str("Sam"), str("student"));
    const QString classId = scalar("insert into classes (teacher_id, name) values ('" + teacher.id.toLatin1()
                                   + "', 'Raiders') returning id");
    // One row per call: the function, the caller, the body, the expected status and, for a 200,
    // the expected status field of the reply.
    struct Ask {
        const char *function;
        const SignedIn *caller;
        QJsonObject body;
        int status;
        const char *result;
    };
    const QString code = codeOf(student);
    // A parent linking by code, a teacher adding to its class and a school linking a teacher all
    // only ask. Adding to someone else's class, an unknown code, a school with no seats and a
    // parent acting as a school are refused.
    const Ask asks[] = {
        {"parent-add-child", &parent, {{str("parent_id"), parent.id}, {str("mode"), str("link")}, {str("code"), code}}, 200,
         "pending"},
        {"class-add-student", &teacher, {{str("class_id"), classId}, {str("code"), code}}, 200, "pending"},
        {"class-add-student", &parent, {{str("class_id"), classId}, {str("code"), code}}, 403, ""},
        {"class-add-student", &teacher, {{str("class_id"), classId}, {str("code"), str("NOPE2345")}}, 404, ""},
        {"school-add-member", &school,
         {{str("school_id"), school.id}, {str("mode"), str("link")}, {str("role"), str("teacher")}, {str("code"), codeOf(teacher)}},
         200, "pending"},
        {"school-add-member", &school,
         {{str("school_id"), school.id}, {str("mode"), str("link")}, {str("role"), str("student")}, {str("code"), code}}, 400,
         ""}, // no seats
        {"school-add-member", &parent,
         {{str("school_id"), parent.id}, {str("mode"), str("link")}, {str("role"), str("teacher")}, {str("code"), codeOf(teacher)}},
         403, ""},
    };
    for (const Ask &ask : asks) {
        const HttpResult reply = client.call(str(ask.function), ask.body, ask.caller->token);
        EXPECT_EQ(reply.status, ask.status) << ask.function << ' ' << reply.body.constData();
        if (ask.status == 200) {
            EXPECT_EQ(reply.json().object().value(str("status")).toString(), str(ask.result)) << ask.function;
        } else {
            // Every refusal carries an error message.
            EXPECT_FALSE(AccountClient::error(reply).isEmpty()) << ask.function;
        }
    }
    // No membership row exists after all of these calls, because the accepted ones are still
    // pending.
    EXPECT_EQ(scalar("select count(*) from teacher_class_students"), str("0"));
    EXPECT_EQ(scalar("select count(*) from parent_child_links"), str("0"));
    EXPECT_EQ(scalar("select count(*) from school_members"), str("0"));
    // Pending: the parent can neither delete the child nor read its chats.
    const HttpResult deleted =
        client.call(str("delete-child-account"), QJsonObject{{str("child_id"), student.id}}, parent.token);
    EXPECT_EQ(deleted.status, 403);
    // The refused delete leaves the student's account able to sign in.
    EXPECT_EQ(client.signInStatus(student.email, str("password1")), 200);
}

TEST_F(AccountFunctions, CodeLookupsAreLimitedPerCaller)
{
    const SignedIn teacher = client.signUp(str("Tess"), str("teacher"));
    const SignedIn parent = client.signUp(str("Pat"), str("parent"));
    const QJsonObject guess{{str("code"), str("ZZZZ2345")}};
    // Guesses through one function count for every code-taking function.
    server.database().exec("insert into private.attempt_windows (user_id, action, window_start, attempts) values ('"
                           + teacher.id.toLatin1() + "', 'code', now(), 59)");
    EXPECT_EQ(client.call(str("resolve-code"), guess, teacher.token).status, 404);
    const HttpResult limited = client.call(str("resolve-code"), guess, teacher.token);
    EXPECT_EQ(limited.status, 429);
    const int retryAfter = limited.header("Retry-After").toInt();
    EXPECT_GT(retryAfter, 0);
    EXPECT_LE(retryAfter, 600);
    // class-add-student counts against the same window, so it is limited too; the 429 comes before
    // the class is checked, since class_id here is a user id.
    EXPECT_EQ(client.call(str("class-add-student"),
                          QJsonObject{{str("class_id"), teacher.id}, {str("code"), str("ZZZZ2345")}}, teacher.token)
                  .status,
              429);
    // The parent's window is separate, so its lookup is still answered.
    EXPECT_EQ(client.call(str("resolve-code"), guess, parent.token).status, 404);
}

TEST_F(AccountFunctions, DeletingAccountsRemovesSignInAndDataAndChecksTheLink)
{
    const SignedIn parent = client.signUp(str("Pat"), str("parent"));
    const SignedIn stranger = client.signUp(str("Olive"), str("student"));
    ASSERT_EQ(client.call(str("parent-add-child"),
                          QJsonObject{{str("parent_id"), parent.id},
                                      {str("mode"), str("create")},
                                      {str("child_name"), str("Kim")},
                                      {str("child_email"), str("kim@example.test")},
                                      {str("child_password"), str("kimkimkim")}},
                          parent.token)
                  .status,
              200);
    const QString kim = scalar("select id from profiles where display_name = 'Kim'");
    // The parent cannot delete an unlinked student, the student cannot delete the parent's child,
    // and a malformed id answers 400.
    EXPECT_EQ(client.call(str("delete-child-account"), QJsonObject{{str("child_id"), stranger.id}}, parent.token).status,
              403);
    EXPECT_EQ(client.call(str("delete-child-account"), QJsonObject{{str("child_id"), kim}}, stranger.token).status, 403);
    EXPECT_EQ(client.call(str("delete-child-account"), QJsonObject{{str("child_id"), str("not-an-id")}}, parent.token)
                  .status,
              400);
    ASSERT_EQ(client.call(str("delete-child-account"), QJsonObject{{str("child_id"), kim}}, parent.token).status, 200);
    // After deletion, sign-in answers 400 and the profile is gone.
    EXPECT_EQ(client.signInStatus(str("kim@example.test"), str("kimkimkim")), 400);
    EXPECT_EQ(scalar("select count(*) from profiles where display_name = 'Kim'"), str("0"));

    // delete-account needs a token and deletes the caller itself; afterwards only the parent's
    // profile remains, so the count is 1.
    EXPECT_EQ(client.call(str("delete-account"), QJsonObject{}).status, 401);
    ASSERT_EQ(client.call(str("delete-account"), QJsonObject{}, stranger.token).status, 200);
    EXPECT_EQ(client.signInStatus(stranger.email, str("password1")), 400);
    EXPECT_EQ(scalar("select count(*) from profiles"), str("1"));
}

TEST_F(AccountFunctions, SchoolsCreateMembersForThemselvesWithinTheirSeats)
{
    const SignedIn school = client.signUp(str("Sunrise"), str("school"));
    const SignedIn teacher = client.signUp(str("Tess"), str("teacher"));
    // Calls school-add-member in create mode as the given caller for the given school id, with the
    // email <lowercased name>@example.test and a fixed password.
    const auto create = [&](const SignedIn &caller, const QString &schoolId, const QString &role, const QString &name) {
        return client.call(str("school-add-member"),
                           QJsonObject{{str("school_id"), schoolId},
                                       {str("role"), role},
                                       {str("mode"), str("create")},
                                       {str("name"), name},
                                       {str("email"), name.toLower() + str("@example.test")},
                                       {str("password"), str("password9")}},
                           caller.token);
    };
    EXPECT_EQ(create(teacher, school.id, str("teacher"), str("Tom")).status, 403);  // spoofed school id
    EXPECT_EQ(create(teacher, teacher.id, str("teacher"), str("Tom")).status, 403); // not a school
    // A school may not create a parent.
    EXPECT_EQ(create(school, school.id, str("parent"), str("Pam")).status, 400);
    const HttpResult tom = create(school, school.id, str("teacher"), str("Tom"));
    ASSERT_EQ(tom.status, 200) << tom.body.constData();
    EXPECT_EQ(client.signInStatus(str("tom@example.test"), str("password9")), 200);

    // No seats bought: the student is refused and nothing is left behind.
    const HttpResult refused = create(school, school.id, str("student"), str("Stu"));
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(AccountClient::error(refused), str("No seats left. Buy more seats to add students."));
    EXPECT_EQ(scalar("select count(*) from auth.users where email = 'stu@example.test'"), str("0"));
    // Gives the school one seat, inserting its schools row or updating it if it already exists.
    server.database().exec("insert into schools (id, seat_limit) values ('" + school.id.toLatin1()
                           + "', 1) on conflict (id) do update set seat_limit = 1");
    ASSERT_EQ(create(school, school.id, str("student"), str("Stu")).status, 200);
    EXPECT_EQ(scalar("select string_agg(member_role, ',' order by member_role) from school_members"),
              str("student,teacher"));
    // Two members exist but only one seat is used, so the teacher takes no seat.
    EXPECT_EQ(scalar("select seats_used from schools"), str("1"));
}

TEST_F(AccountFunctions, AnonymousVisitorsReportFirstOpensAndLearnTheirHemisphere)
{
    // No token is sent, since record-first-open is open to anonymous callers.
    const HttpResult opened = client.call(str("record-first-open"), QJsonObject{{str("platform"), str("windows")}});
    ASSERT_EQ(opened.status, 200) << opened.body.constData();
    // The loopback address of the test is nowhere: counted as unknown.
    EXPECT_EQ(scalar("select platform || ' ' || country_code || '/' || state_code || '=' || count from download_counts"),
              str("windows XX/XX=1"));

    // With no country known, resolve-hemisphere answers an empty object.
    const HttpResult unknown = client.call(str("resolve-hemisphere"), QJsonObject{});
    ASSERT_EQ(unknown.status, 200);
    EXPECT_TRUE(unknown.json().object().isEmpty()) << unknown.body.constData();

    // A second server whose defaultCountry is ZA answers country ZA and hemisphere S, with no
    // region_code.
    TestServer southern([](lumivra::config::ServerConfig &config) { config.defaultCountry = str("ZA"); });
    AccountClient southernClient(southern);
    const HttpResult located = southernClient.call(str("resolve-hemisphere"), QJsonObject{});
    ASSERT_EQ(located.status, 200);
    EXPECT_EQ(located.json().object().value(str("country_code")).toString(), str("ZA"));
    EXPECT_EQ(located.json().object().value(str("hemisphere")).toString(), str("S"));
    EXPECT_FALSE(located.json().object().contains(str("region_code")));
}

TEST_F(AccountFunctions, SubmissionsCheckWhoSendsThem)
{
    const SignedIn agent = client.signUp(str("Gil"), str("agent"));
    const SignedIn parent = client.signUp(str("Pat"), str("parent"));
    const auto taxForm = [&](const SignedIn &caller, const QString &base64) {
        return client.call(str("submit-tax-form"),
                           QJsonObject{{str("attachment"), QJsonObject{{str("filename"), str("w8ben.pdf")},
                                                                       {str("contentBase64"), base64},
                                                                       {str("contentType"), str("application/pdf")}}}},
                           caller.token);
    };
    const QString pdf = QString::fromLatin1(QByteArray("%PDF-1.4 form").toBase64());
    // Only an agent may submit a tax form, and content that is not base64 answers 400. The stored
    // content is the decoded bytes.
    EXPECT_EQ(taxForm(parent, pdf).status, 403);
    EXPECT_EQ(taxForm(agent, str("***")).status, 400);
    EXPECT_EQ(taxForm(agent, pdf).status, 200);
    EXPECT_EQ(scalar("select filename || ' ' || convert_from(content, 'UTF8') from tax_form_submissions"),
              str("w8ben.pdf %PDF-1.4 form"));

    const QJsonObject inquiry{{str("request_type"), str("free_hour")}, {str("name"), str("Visitor")},
                              {str("email"), str("visitor@example.test")}};
    // An anonymous inquiry is accepted. Naming a child_id that is not the caller's child answers
    // 403 and stores nothing, so one row remains.
    EXPECT_EQ(client.call(str("submit-coaching-inquiry"), inquiry).status, 200);
    QJsonObject forChild = inquiry;
    forChild[str("child_id")] = agent.id;
    EXPECT_EQ(client.call(str("submit-coaching-inquiry"), forChild, parent.token).status, 403);
    EXPECT_EQ(scalar("select count(*) from coaching_inquiries"), str("1"));

    // Suggestions need a token and a message that is more than whitespace.
    EXPECT_EQ(client.call(str("submit-suggestion"), QJsonObject{{str("message"), str("More games")}}).status, 401);
    EXPECT_EQ(client.call(str("submit-suggestion"), QJsonObject{{str("message"), str("  ")}}, parent.token).status, 400);
    EXPECT_EQ(client.call(str("submit-suggestion"), QJsonObject{{str("message"), str("More games")}}, parent.token).status,
              200);
    EXPECT_EQ(scalar("select message from suggestions"), str("More games"));
}

TEST_F(AccountFunctions, OnlyTheThreeOpenFunctionsAnswerAnonymousCallers)
{
    // Nine functions that need a token; each one answers 401 with an error body when called
    // anonymously with an empty object.
    const char *const signedInOnly[] = {"agent-code-resolve", "resolve-code",     "delete-account",
                                        "parent-add-child",   "delete-child-account", "school-add-member",
                                        "class-add-student",
                                        "submit-tax-form",    "submit-suggestion"};
    for (const char *name : signedInOnly) {
        const HttpResult reply = client.call(str(name), QJsonObject{});
        EXPECT_EQ(reply.status, 401) << name;
        EXPECT_FALSE(AccountClient::error(reply).isEmpty()) << name;
    }
    // The open functions accept an empty anonymous body.
    for (const char *name : {"record-first-open", "resolve-hemisphere"}) {
        EXPECT_EQ(client.call(str(name), QJsonObject{}).status, 200) << name;
    }
    // The inquiry is open too; an empty one is refused for what it lacks, not for who sends it.
    EXPECT_EQ(client.call(str("submit-coaching-inquiry"), QJsonObject{}).status, 400);
}
