/*
 * Exercises access rules through the REST endpoints with seven signed-up personas, so each
 * assertion checks what one role may read, write or call. SetUp creates the accounts, promotes one
 * to admin, registers the school directly in the database, and links the parent to the student
 * through the request-and-accept flow. The tests later use the same flow for classes and schools.
 * The get, post and rpc helpers send PostgREST-style requests carrying the anonymous key plus the
 * persona's token, and askAndAccept drives a link request through to the student's acceptance.
 */
#include "support/AccountClient.h"
#include "support/TestText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace lumivra::testing;

namespace {

// Real accounts made through sign-up and the account functions, then the
// client's own REST reads and procedure calls, each as its own persona.
class RestPersonas : public ::testing::Test {
protected:
    // Each test starts from fresh accounts, so the student has exactly one accepted link, to the
    // parent, before the test body runs.
    void SetUp() override
    {
        teacher = client.signUp(str("Tess"), str("teacher"));
        student = client.signUp(str("Sam"), str("student"));
        other = client.signUp(str("Olive"), str("student"));
        parent = client.signUp(str("Pat"), str("parent"));
        school = client.signUp(str("Sunrise"), str("school"));
        agent = client.signUp(str("Gil"), str("agent"));
        admin = client.signUp(str("Ada"), str("teacher"));
        const QByteArray adminId = admin.id.toLatin1();
        // The admin starts as a teacher and is promoted with a direct update to the profiles
        // table, outside the account functions.
        server.database().exec("update profiles set role = 'admin' where id = '" + adminId + "'");
        askAndAccept(parent, str("parent-add-child"),
                     QJsonObject{{str("parent_id"), parent.id}, {str("mode"), str("link")}, {str("code"), code(student)}});
        // The school's own row is inserted directly, with a seat limit of 3.
        server.database().exec("insert into schools (id, seat_limit) values ('" + school.id.toLatin1() + "', 3)");
    }

    // A link by code: the asker's function call, then the student's yes.
    void askAndAccept(const SignedIn &asker, const QString &function, const QJsonObject &body)
    {
        // The asker's function only files a request, so the reply must report it as pending before
        // the student sees it.
        const HttpResult asked = client.call(function, body, asker.token);
        ASSERT_EQ(asked.status, 200) << asked.body.constData();
        ASSERT_EQ(asked.json().object().value(str("status")).toString(), str("pending"));
        const HttpResult waiting = rpc(&student, str("my_link_requests"));
        // Exactly one pending request is expected, so every earlier request must already be
        // answered; each call leaves none pending for the next one.
        ASSERT_EQ(waiting.json().array().size(), 1) << waiting.body.constData();
        // The expected requester name is chosen by asker id: Pat for the parent, Tess for the
        // teacher, and otherwise the school's name.
        EXPECT_EQ(waiting.json().array().at(0).toObject().value(str("requester_name")).toString(),
                  asker.id == parent.id ? str("Pat") : asker.id == teacher.id ? str("Tess") : str("Sunrise"));
        // The request id from the asker's reply is what gets accepted. Only the student ever
        // answers, so every link made through this helper targets the student.
        const HttpResult answered = rpc(&student, str("answer_link_request"),
                                        QJsonObject{{str("p_request_id"), asked.json().object().value(str("request_id"))},
                                                    {str("p_accept"), true}});
        ASSERT_EQ(answered.status, 200) << answered.body.constData();
    }

    QString code(const SignedIn &user)
    {
        // Reads the user's code straight from the database; askers pass this value to link to that
        // user.
        return server.database().scalar("select unique_code from profiles where id = '" + user.id.toLatin1() + "'");
    }

    QList<QPair<QByteArray, QByteArray>> headers(const SignedIn *user, QList<QPair<QByteArray, QByteArray>> extra = {})
    {
        // Both headers are always sent. When user is null, the anonymous key is also the bearer
        // token, which is how the anonymous persona is represented.
        extra.append({"apikey", client.anonKey()});
        extra.append({"Authorization", "Bearer " + (user ? user->token : client.anonKey())});
        return extra;
    }
    HttpResult get(const SignedIn *user, const QString &table, const QList<QPair<QString, QString>> &query)
    {
        QUrlQuery q;
        for (const auto &[key, value] : query) {
            // Spaces inside select lists such as "profiles(id, display_name)" are written as %20
            // before the query string is built.
            q.addQueryItem(key, QString(value).replace(u' ', QStringLiteral("%20")));
        }
        return server.request("GET", QStringLiteral("/rest/v1/%1?%2").arg(table, q.toString()), {}, headers(user));
    }
    HttpResult post(const SignedIn *user, const QString &path, const QJsonValue &body,
                    QList<QPair<QByteArray, QByteArray>> extra = {})
    {
        // QJsonDocument is built from either an array or an object, so the body's kind decides
        // which is used; any non-array value is sent in its object form.
        const QByteArray bytes = body.isArray() ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                                : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
        // Extra headers such as Prefer or Accept come first, ahead of apikey and Authorization.
        return server.request("POST", QStringLiteral("/rest/v1/") + path, bytes, headers(user, std::move(extra)));
    }
    HttpResult rpc(const SignedIn *user, const QString &name, const QJsonObject &args = {})
    {
        // Procedures are called as POST rpc/<name>, with their arguments as one JSON object that
        // is empty by default.
        return post(user, QStringLiteral("rpc/") + name, args);
    }

    TestServer server;
    AccountClient client{server};
    SignedIn teacher, student, other, parent, school, agent, admin;
};

} // namespace

TEST_F(RestPersonas, TheClientsReadsReturnWhatEachPortalMaySee)
{
    // The teacher builds a class with the student, sets homework and assigns the submission.
    HttpResult reply = post(&teacher, str("classes"), QJsonObject{{str("teacher_id"), teacher.id}, {str("name"), str("Maths")}},
                            {{"Prefer", "return=representation"}, {"Accept", "application/vnd.pgrst.object+json"}});
    // The Prefer and Accept headers make the insert answer with the created row as a single
    // object, and the class id is read from it.
    ASSERT_EQ(reply.status, 201) << reply.body.constData();
    const QString classId = reply.json().object().value(str("id")).toString();
    // A teacher cannot put anyone on a roster directly; the student accepts a request.
    EXPECT_EQ(post(&teacher, str("teacher_class_students"),
                   QJsonObject{{str("class_id"), classId}, {str("student_id"), student.id}})
                  .status,
              403);
    // The student joins the roster only through the request flow.
    askAndAccept(teacher, str("class-add-student"), QJsonObject{{str("class_id"), classId}, {str("code"), code(student)}});
    reply = post(&teacher, str("homework"),
                 QJsonObject{{str("teacher_id"), teacher.id}, {str("class_id"), classId}, {str("title"), str("Sums")},
                             {str("description"), str("")}, {str("due_date"), str("2026-03-14")}},
                 {{"Prefer", "return=representation"}, {"Accept", "application/vnd.pgrst.object+json"}});
    ASSERT_EQ(reply.status, 201) << reply.body.constData();
    const QString homeworkId = reply.json().object().value(str("id")).toString();
    // The submission is posted as a one-element array, the bulk-insert form.
    ASSERT_EQ(post(&teacher, str("homework_submissions"),
                   QJsonArray{QJsonObject{{str("homework_id"), homeworkId}, {str("student_id"), student.id},
                                          {str("status"), str("not_submitted")}}})
                  .status,
              201);

    // Each entry describes one expected read: who reads, the table, the query items, and the JSON
    // expected back. In that JSON, %student and %parent stand for ids known only at run time.
    struct Read {
        const char *who;
        const SignedIn *user;
        QString table;
        QList<QPair<QString, QString>> query;
        const char *expected;
    };
    // An expected "[]" means the read succeeds but no row is visible: the unlinked student, the
    // teacher on parent links, the anonymous caller, and the school before the student accepts it.
    const Read reads[] = {
        {"teacher", &teacher, str("classes"),
         {{str("select"), str("name,teacher_class_students(profiles(id, display_name))")}},
         R"([{"name":"Maths","teacher_class_students":[{"profiles":{"id":"%student","display_name":"Sam"}}]}])"},
        {"student", &student, str("homework"),
         {{str("select"), str("title,due_date,classes(name),homework_submissions(status)")},
          {str("order"), str("due_date.asc.nullslast")}},
         R"([{"title":"Sums","due_date":"2026-03-14","classes":{"name":"Maths"},"homework_submissions":[{"status":"not_submitted"}]}])"},
        {"other student", &other, str("homework"), {{str("select"), str("title")}}, "[]"},
        {"parent", &parent, str("parent_child_links"),
         {{str("select"), str("profiles!parent_child_links_child_id_fkey(id, display_name, tier)")},
          {str("parent_id"), str("eq.") + parent.id}},
         R"([{"profiles":{"id":"%student","display_name":"Sam","tier":"free"}}])"},
        {"parent", &parent, str("homework"), {{str("select"), str("title,homework_submissions(status, student_id)")}},
         R"([{"title":"Sums","homework_submissions":[{"status":"not_submitted","student_id":"%student"}]}])"},
        {"teacher", &teacher, str("parent_child_links"), {{str("select"), str("parent_id")}}, "[]"},
        {"admin", &admin, str("parent_child_links"), {{str("select"), str("parent_id,child:child_id(display_name)")}},
         R"([{"parent_id":"%parent","child":{"display_name":"Sam"}}])"},
        {"anonymous", nullptr, str("profiles"), {{str("select"), str("id")}}, "[]"},
        {"school", &school, str("profiles"), {{str("select"), str("id")}, {str("id"), str("eq.") + student.id}}, "[]"},
    };
    for (const Read &read : reads) {
        const HttpResult answer = get(read.user, read.table, read.query);
        ASSERT_EQ(answer.status, 200) << read.who << ' ' << answer.body.constData();
        // Placeholders are replaced with real ids. Both sides are then compared as parsed JSON, so
        // spacing and key order do not matter, while array order does.
        const QString expected = QString::fromUtf8(read.expected)
                                     .replace(str("%student"), student.id)
                                     .replace(str("%parent"), parent.id);
        EXPECT_EQ(QJsonDocument::fromJson(answer.body), QJsonDocument::fromJson(expected.toUtf8()))
            << read.who << " reading " << read.table.toStdString() << ": " << answer.body.constData();
    }

    // Linked accounts read the columns their screens need, never the student's e-mail (nor the student
    // its own through the table: the session's user carries it).
    const QString ofStudent = str("eq.") + student.id;
    // A linked teacher may read the display fields of the student's profile.
    EXPECT_EQ(QJsonDocument::fromJson(get(&teacher, str("profiles"),
                                          {{str("select"), str("display_name,unique_code,xp_total")}, {str("id"), ofStudent}})
                                          .body),
              QJsonDocument::fromJson(
                  QStringLiteral(R"([{"display_name":"Sam","unique_code":"%1","xp_total":0}])").arg(code(student)).toUtf8()));
    // Each of these reads must be refused with 403 rather than answered without the column; the
    // expected text is unused here.
    const Read refused[] = {
        {"teacher", &teacher, str("profiles"), {{str("select"), str("email")}, {str("id"), ofStudent}}, ""},
        {"teacher", &teacher, str("profiles"), {{str("select"), str("*")}, {str("id"), ofStudent}}, ""},
        {"teacher", &teacher, str("classes"), {{str("select"), str("teacher_class_students(profiles(email))")}}, ""},
        {"parent", &parent, str("profiles"), {{str("select"), str("email,stripe_customer_id")}, {str("id"), ofStudent}}, ""},
        {"parent", &parent, str("parent_child_links"),
         {{str("select"), str("profiles!parent_child_links_child_id_fkey(*)")}}, ""},
        {"student", &student, str("profiles"), {{str("select"), str("email")}, {str("id"), ofStudent}}, ""},
    };
    for (const Read &read : refused) {
        const HttpResult answer = get(read.user, read.table, read.query);
        // The failure message names the select list, which is the first query item of each entry.
        EXPECT_EQ(answer.status, 403) << read.who << " reading " << read.query.first().second.toStdString() << ": "
                                      << answer.body.constData();
        EXPECT_FALSE(answer.body.contains("example")) << answer.body.constData();
    }

    // The school asks the student by code; once accepted it sees the member's name.
    EXPECT_EQ(post(&school, str("school_members"),
                   QJsonObject{{str("school_id"), school.id}, {str("member_id"), student.id},
                               {str("member_role"), str("student")}})
                  .status,
              403);
    // The direct insert above is refused, so the school links the student by code instead; the
    // student's acceptance is what makes the member row readable.
    askAndAccept(school, str("school-add-member"),
                 QJsonObject{{str("school_id"), school.id}, {str("mode"), str("link")}, {str("role"), str("student")},
                             {str("code"), code(student)}});
    // The member:member_id alias renames the embedded profile, as the expected JSON shows.
    reply = get(&school, str("school_members"),
                {{str("select"), str("member:member_id(id, display_name)")}, {str("school_id"), str("eq.") + school.id},
                 {str("member_role"), str("eq.student")}});
    EXPECT_EQ(QJsonDocument::fromJson(reply.body),
              QJsonDocument::fromJson(
                  QStringLiteral(R"([{"member":{"id":"%1","display_name":"Sam"}}])").arg(student.id).toUtf8()));
}

TEST_F(RestPersonas, RefusedWritesAndProceduresAnswerAsTheClientExpects)
{
    // A student cannot create a class or write its own XP total.
    EXPECT_EQ(post(&student, str("classes"), QJsonObject{{str("teacher_id"), student.id}, {str("name"), str("Mine")}})
                  .status,
              403);
    // PATCH has no helper, so the request is built inline; any status of 400 or above counts as
    // refused.
    const HttpResult patch = server.request(
        "PATCH", QStringLiteral("/rest/v1/profiles?id=eq.") + student.id,
        QJsonDocument(QJsonObject{{str("xp_total"), 999}}).toJson(QJsonDocument::Compact), headers(&student));
    EXPECT_GE(patch.status, 400);

    // Awards: once per lesson; a visitor gets a successful no-op.
    EXPECT_EQ(rpc(&student, str("award_lesson_completion_xp"), QJsonObject{{str("p_lesson_id"), str("beliefs")}}).body,
              "10");
    // A repeat award for the same lesson returns 0, after the first call returned 10.
    EXPECT_EQ(rpc(&student, str("award_lesson_completion_xp"), QJsonObject{{str("p_lesson_id"), str("beliefs")}}).body,
              "0");
    // Without a token, the award still answers 200, with a body of 0.
    const HttpResult visitor =
        rpc(nullptr, str("award_lesson_completion_xp"), QJsonObject{{str("p_lesson_id"), str("brain_and_mind")}});
    EXPECT_EQ(visitor.status, 200);
    EXPECT_EQ(visitor.body, "0");

    // Messaging through the procedures: a student chats only with people it accepted a link with.
    const HttpResult unlinked = rpc(&student, str("start_or_get_conversation"), QJsonObject{{str("other_user_id"), teacher.id}});
    EXPECT_EQ(unlinked.status, 403) << unlinked.body.constData();
    // Starting a conversation is refused in both directions until a link exists.
    EXPECT_EQ(rpc(&teacher, str("start_or_get_conversation"), QJsonObject{{str("other_user_id"), student.id}}).status, 403);
    // A class plus an accepted roster request is what links the teacher and the student for
    // messaging.
    const HttpResult madeClass = post(&teacher, str("classes"), QJsonObject{{str("teacher_id"), teacher.id}, {str("name"), str("Maths")}},
                                      {{"Prefer", "return=representation"}, {"Accept", "application/vnd.pgrst.object+json"}});
    ASSERT_EQ(madeClass.status, 201) << madeClass.body.constData();
    askAndAccept(teacher, str("class-add-student"),
                 QJsonObject{{str("class_id"), madeClass.json().object().value(str("id"))}, {str("code"), code(student)}});
    const HttpResult started = rpc(&student, str("start_or_get_conversation"), QJsonObject{{str("other_user_id"), teacher.id}});
    ASSERT_EQ(started.status, 200) << started.body.constData();
    // The procedure answers with a bare JSON string; wrapping it in brackets lets QJsonDocument
    // parse it as a one-element array.
    const QString conversation = QJsonDocument::fromJson("[" + started.body + "]").array().at(0).toString();
    ASSERT_EQ(post(&student, str("messages"),
                   QJsonObject{{str("conversation_id"), conversation}, {str("sender_id"), student.id},
                               {str("body"), str("Hello")}})
                  .status,
              201);
    const HttpResult list = rpc(&teacher, str("my_conversations"));
    ASSERT_EQ(list.status, 200);
    // With a single conversation, the first entry is the one just started. Its title is the other
    // party's name, and the student's message counts as unread for the teacher.
    const QJsonObject first = list.json().array().at(0).toObject();
    EXPECT_EQ(first.value(str("title")).toString(), str("Sam"));
    EXPECT_EQ(first.value(str("unread_count")).toInt(), 1);
    const HttpResult group = rpc(&teacher, str("create_group_conversation"),
                                 QJsonObject{{str("member_ids"), QJsonArray{student.id}},
                                             {str("group_name"), str("Pair")},
                                             {str("p_class_id"), QJsonValue()}});
    // A group request listing one member is refused with 400, and the procedure's message is
    // passed through.
    EXPECT_EQ(group.status, 400);
    EXPECT_EQ(group.json().object().value(str("message")).toString(), str("Pick at least 2 people."));
    // The parent sees its linked child's one conversation and is refused for a child it is not
    // linked to.
    EXPECT_EQ(rpc(&parent, str("child_conversations"), QJsonObject{{str("target_child_id"), student.id}}).json().array().size(),
              1);
    EXPECT_EQ(rpc(&parent, str("child_conversations"), QJsonObject{{str("target_child_id"), other.id}}).status, 403);

    // Administration refuses everybody else, anonymous callers included.
    EXPECT_EQ(rpc(&admin, str("admin_role_counts")).status, 200);
    EXPECT_EQ(rpc(&teacher, str("admin_role_counts")).status, 403);
    // Anonymous callers may get 401 or any higher status, not only 403.
    EXPECT_GE(rpc(nullptr, str("admin_role_counts")).status, 401);
}
