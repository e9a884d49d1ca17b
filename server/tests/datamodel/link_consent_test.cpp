/*
 * Checks that linking a teacher, parent or school to a student waits for the student's answer, and
 * that row security follows that consent. ConsentWorld adds a stranger teacher, Rex, and a
 * stranger parent, Rita, to ClassroomWorld, each with a pending request for the student's code.
 * kAttacks drives a matrix that runs every statement as every persona against an expected pass or
 * fail pattern. The other tests walk requests through acceptance, decline, expiry, role and code
 * checks, self-awarded XP and per-caller attempt windows.
 */
#include "ClassroomWorld.h"
#include "PersonaSession.h"

#include "db/DbError.h"

#include <gtest/gtest.h>

using namespace lumivra::testing;
using lumivra::db::params;

namespace {

// The classroom world plus a teacher and a parent who know the student's code
// and nothing else: each has asked to link, and the student has not answered.
struct ConsentWorld {
    // session is initialized before world, which is built from it. studentCode is read before the
    // two ask calls because ask passes it to request_link.
    explicit ConsentWorld(PersonaSession &s) : session(s), world(s)
    {
        strangerTeacher = session.createPersona(QStringLiteral("Rex"), QStringLiteral("teacher"));
        strangerParent = session.createPersona(QStringLiteral("Rita"), QStringLiteral("parent"));
        // Rex owns a class of his own for the class request to name.
        strangerClass = session.adminScalar("insert into classes (teacher_id, name) values ($1, 'Raiders') returning id",
                                            params(strangerTeacher.userId));
        studentCode = session.adminScalar("select unique_code from profiles where id = $1", params(world.student.userId));
        parentRequest = ask("parent", strangerParent, {});
        classRequest = ask("class", strangerTeacher, strangerClass);
    }

    // Files a request through private.request_link with this kind, requester, the student's code
    // and a role, and returns its request_id. An empty classId becomes an empty optional, so no
    // class is passed for parent or school requests.
    QString ask(const char *kind, const Persona &who, const QString &classId, const QString &role = QStringLiteral("student"))
    {
        return session.adminScalar("select request_id from private.request_link($1, $2, $3, $4, $5)",
                                   params(QString::fromLatin1(kind), who.userId, studentCode, role,
                                          classId.isEmpty() ? std::optional<QString>() : std::optional<QString>(classId)));
    }

    // World personas first, strangers last, matching the column order given in Attack's comment.
    // The two strangers therefore sit at positions 8 and 9 of each allowed string.
    QList<Persona> personas() const
    {
        QList<Persona> all = world.personas();
        all << strangerTeacher << strangerParent;
        return all;
    }

    // World placeholders are filled first, then the stranger class and Rita's request are inlined
    // as quoted uuid literals.
    QByteArray fill(const QByteArray &sql, const Persona &me) const
    {
        QByteArray filled = world.fill(sql, me);
        filled.replace("{stranger_class}", "'" + strangerClass.toUtf8() + "'::uuid");
        filled.replace("{parent_request}", "'" + parentRequest.toUtf8() + "'::uuid");
        return filled;
    }

    // Holds a reference, so a ConsentWorld must not outlive the session it was built from.
    PersonaSession &session;
    ClassroomWorld world;
    Persona strangerTeacher, strangerParent;
    QString strangerClass, studentCode, parentRequest, classRequest;
};

// One statement to try as every persona.
struct Attack {
    const char *what;
    // Template whose {placeholders} are filled per persona by ConsentWorld::fill.
    const char *statement;
    // per persona: anonymous, student, other, teacher, parent, school, agent, admin, stranger teacher, stranger parent
    const char *allowed;
};

// For example, "award 100 XP" is allowed only at positions 3 and 4, the teacher and the parent,
// while 101 XP is refused for every persona, so 100 is the largest accepted award.
const Attack kAttacks[] = {
    {"read the student's e-mail", "select email from profiles where id = {student}", "----------"},
    {"read the student's whole profile", "select * from profiles where id = {student}", "----------"},
    {"read what the screens show", "select display_name, unique_code, tier, xp_total from profiles where id = {student}",
     "-y-yyy-y--"},
    {"start a chat with the student", "select start_or_get_conversation({student})", "---yyy-y--"},
    {"start a chat with an unlinked student", "select start_or_get_conversation({other})", "-------y--"},
    {"read a chat partner's profile", "select 1 from profiles where id = {teacher}", "---y---y--"},
    {"chat members' names", "select 1 from conversation_member_names({conversation}) where member_id = {teacher}",
     "-y-y------"},
    {"put the student in a stranger's class",
     "insert into teacher_class_students (class_id, student_id) values ({stranger_class}, {student})", "----------"},
    {"put a student in one's own class", "insert into teacher_class_students (class_id, student_id) values ({class}, {other})",
     "----------"},
    {"make the student a school member",
     "insert into school_members (school_id, member_id, member_role) values ({me}, {other}, 'student')", "----------"},
    {"link oneself as parent", "insert into parent_child_links (parent_id, child_id) values ({me}, {student})",
     "----------"},
    {"read the child's chats", "select 1 from child_conversations({student})", "----y-----"},
    {"read the child's messages", "select 1 from child_conversation_messages({conversation}, {student})", "----y-----"},
    {"award 1 000 000 XP",
     "insert into xp_events (student_id, awarded_by, amount, category) values ({student}, {me}, 1000000, 'Custom reward')",
     "----------"},
    {"award 101 XP",
     "insert into xp_events (student_id, awarded_by, amount, category) values ({student}, {me}, 101, 'Custom reward')",
     "----------"},
    {"award 100 XP",
     "insert into xp_events (student_id, awarded_by, amount, category) values ({student}, {me}, 100, 'Custom reward')",
     "---yy-----"},
    {"self-award for a word", "insert into xp_events (student_id, awarded_by, amount, category) values ({me}, {me}, 5, "
                              "'vocab_word_added')",
     "-y--------"},
    {"see who asks", "select 1 from my_link_requests() where id = {parent_request} and requester_name = 'Rita' "
                     "and requester_role = 'parent'",
     "-y--------"},
    {"see one's own request", "select 1 from my_sent_link_requests() where id = {parent_request} and member_name = 'Sam'",
     "---------y"},
    {"accept for the student", "select answer_link_request({parent_request}, true)", "-y--------"},
    {"take the request back", "select cancel_link_request({parent_request})", "---------y"},
    {"read the requests table", "select 1 from link_requests", "----------"},
    {"write the requests table",
     "insert into link_requests (kind, requester_id, member_id, member_role) values ('parent', {me}, {other}, 'student')",
     "----------"},
    {"ask without the service", "select 1 from private.request_link('parent', {me}, 'ABCDEFGH', 'student', null)",
     "----------"},
    {"reset one's attempts", "delete from private.attempt_windows", "----------"},
};

class LinkConsent : public ::testing::Test {
protected:
    PersonaSession session;
    ConsentWorld consent{session};
    // Refers into consent, which is declared first and therefore already built.
    const ClassroomWorld &world = consent.world;

    // Keeps only the ok flag of the call.
    bool succeeds(const Persona &persona, const QByteArray &sql)
    {
        return session.as(persona, sql, params(), true).ok;
    }
};

} // namespace

// Each statement runs as each persona, and success must match 'y' at that persona's position.
TEST_F(LinkConsent, AttacksAcrossEveryPersonaGetOnlyWhatConsentAllows)
{
    const QList<Persona> personas = consent.personas();
    for (const Attack &attack : kAttacks) {
        // Fails fast if a pattern's length drifts from the persona count, which would shift every
        // column.
        ASSERT_EQ(qstrlen(attack.allowed), size_t(personas.size())) << attack.what;
        for (int i = 0; i < personas.size(); ++i) {
            const Persona &persona = personas.at(i);
            const QByteArray sql = consent.fill(attack.statement, persona);
            QString refusal;
            // refusal receives the database reason so a mismatch prints why the statement was
            // refused.
            EXPECT_EQ(session.allows(persona, sql, {}, &refusal), attack.allowed[i] == 'y')
                << attack.what << " as " << persona.name.toStdString() << ": " << sql.toStdString()
                << "\n  refused: " << refusal.toStdString();
        }
    }
}

// A pending parent link grants nothing. Asking again returns the same request, and acceptance
// opens the child's profile and chats.
TEST_F(LinkConsent, APendingParentGetsNothingUntilTheChildAccepts)
{
    const Persona &rita = consent.strangerParent;
    const QByteArray readChild = world.fill("select display_name from profiles where id = {student}", rita);
    // The profile read is filtered to zero rows rather than raising an error.
    EXPECT_EQ(session.as(rita, readChild).rows(), 0);
    EXPECT_THROW(session.admin("select * from private.delete_child_account($1, $2)", params(rita.userId, world.student.userId)),
                 lumivra::db::DbError);
    EXPECT_FALSE(succeeds(rita, world.fill("select * from child_conversations({student})", rita)));
    // Asking again while it waits changes nothing.
    EXPECT_EQ(consent.ask("parent", rita, {}), consent.parentRequest);

    ASSERT_TRUE(succeeds(world.student, consent.fill("select answer_link_request({parent_request}, true)", world.student)));
    EXPECT_EQ(session.as(rita, readChild).text(), QStringLiteral("Sam"));
    EXPECT_TRUE(succeeds(rita, world.fill("select * from child_conversations({student})", rita)));
    // Accepted: the request is gone and another attempt reports the link.
    EXPECT_EQ(session.adminScalar("select count(*) from link_requests"), QStringLiteral("1"));
    EXPECT_EQ(session.adminScalar("select status from private.request_link('parent', $1, $2, null, null)",
                                  params(rita.userId, consent.studentCode)),
              QStringLiteral("linked"));
}

// Accepting a class request adds the student to the roster and creates not_submitted rows for that
// class's existing homework.
TEST_F(LinkConsent, AnAcceptedClassRequestFillsTheRosterAndItsHomework)
{
    const Persona &rex = consent.strangerTeacher;
    // The homework exists before acceptance, so its submission row comes from the acceptance
    // itself.
    session.admin("insert into homework (teacher_id, class_id, title) values ($1, $2, 'Maps')",
                  params(rex.userId, consent.strangerClass));
    const QByteArray roster = consent.fill("select 1 from teacher_class_students where class_id = {stranger_class}", rex);
    EXPECT_EQ(session.as(rex, roster).rows(), 0);
    const Outcome answered = session.as(world.student, "select answer_link_request($1, true)", params(consent.classRequest));
    ASSERT_TRUE(answered.ok) << answered.message.toStdString();
    EXPECT_EQ(answered.text(), QStringLiteral("accepted"));
    EXPECT_EQ(session.as(rex, roster).rows(), 1);
    EXPECT_EQ(session.as(rex, world.fill("select display_name from profiles where id = {student}", rex)).text(),
              QStringLiteral("Sam"));
    EXPECT_EQ(session.adminScalar("select count(*) from homework_submissions where student_id = $1 and status = "
                                  "'not_submitted'",
                                  params(world.student.userId)),
              QStringLiteral("2")); // "Fractions" of the world's class and "Maps"
    // Answered once: a second answer finds nothing waiting.
    EXPECT_FALSE(session.as(world.student, "select answer_link_request($1, false)", params(consent.classRequest)).ok);
}

// A direct chat with a student accepts messages only while the two are linked. The old history
// stays readable throughout.
TEST_F(LinkConsent, ADirectChatWithAStudentTakesMessagesOnlyWhileTheyAreLinked)
{
    // A chat the stranger teacher opened before links needed accepting.
    const Persona &rex = consent.strangerTeacher;
    // Inserted by admin, so the chat exists without any link between Rex and the student.
    const QString old = session.adminScalar("insert into conversations (is_group, created_by) values (false, $1) returning id",
                                            params(rex.userId));
    session.admin("insert into conversation_members (conversation_id, member_id) values ($1, $2), ($1, $3)",
                  params(old, rex.userId, world.student.userId));
    session.admin("insert into messages (conversation_id, sender_id, body) values ($1, $2, 'Hi Sam')", params(old, rex.userId));
    // The sender is auth.uid(), so each insert is checked as the persona running it.
    const auto write = [](const QString &conversation) {
        return "insert into messages (conversation_id, sender_id, body) values ('" + conversation.toUtf8() +
               "'::uuid, auth.uid(), 'Hello')";
    };

    EXPECT_FALSE(session.allows(rex, write(old))) << "a stranger writes to a child";
    EXPECT_FALSE(session.allows(world.student, write(old))) << "nor is the child drawn into it";
    EXPECT_EQ(session.as(world.student, "select body from messages where conversation_id = $1", params(old)).text(),
              QStringLiteral("Hi Sam"))
        << "the history stays readable";
    EXPECT_TRUE(session.allows(world.teacher, write(world.conversationId))) << "a linked teacher still writes";
    EXPECT_TRUE(session.allows(world.student, write(world.conversationId)));

    // Accepting Rex's class request is the link that reopens the old chat for writing in both
    // directions.
    ASSERT_TRUE(session.as(world.student, "select answer_link_request($1, true)", params(consent.classRequest)).ok);
    EXPECT_TRUE(session.allows(rex, write(old))) << "accepted: the chat opens again";
    EXPECT_TRUE(session.allows(world.student, write(old)));
}

// A declined request blocks a new one until it expires. An expired, unanswered request can no
// longer be listed or accepted.
TEST_F(LinkConsent, DeclinedAndExpiredRequestsLapse)
{
    const Persona &rita = consent.strangerParent;
    ASSERT_EQ(session.as(world.student, "select answer_link_request($1, false)", params(consent.parentRequest)).text(),
              QStringLiteral("declined"));
    EXPECT_EQ(session.adminScalar("select count(*) from parent_child_links where parent_id = $1", params(rita.userId)),
              QStringLiteral("0"));
    EXPECT_EQ(session.as(rita, "select * from my_sent_link_requests()").rows(), 0);
    // No asking again until the declined request expires.
    EXPECT_THROW(consent.ask("parent", rita, {}), lumivra::db::DbError);
    // Moving expires_at one second into the past lets Rita ask again and get a fresh request id.
    session.admin("update link_requests set expires_at = now() - interval '1 second' where requester_id = $1",
                  params(rita.userId));
    const QString again = consent.ask("parent", rita, {});
    EXPECT_FALSE(again.isEmpty());
    EXPECT_NE(again, consent.parentRequest);

    // A request left unanswered past its expiry can no longer be accepted.
    session.admin("update link_requests set expires_at = now() - interval '1 second' where id = $1",
                  params(consent.classRequest));
    // An expired request disappears from the student's list even though its row is still there.
    EXPECT_EQ(session.as(world.student, "select * from my_link_requests() where kind = 'class'").rows(), 0);
    EXPECT_FALSE(session.as(world.student, "select answer_link_request($1, true)", params(consent.classRequest)).ok);
    EXPECT_EQ(session.adminScalar("select count(*) from teacher_class_students where class_id = $1",
                                  params(consent.strangerClass)),
              QStringLiteral("0"));
}

// request_link checks the code belongs to a student, the class belongs to the requester, and the
// requester's role fits the kind. School requests check seats for students, and teachers join only
// on accepting.
TEST_F(LinkConsent, RequestsCheckWhoAsksAndWhoseCodeItIs)
{
    const Persona &rex = consent.strangerTeacher;
    const auto refusal = [&](const QByteArray &sql, const lumivra::db::PgParams &p) -> QString {
        try {
            session.admin(sql, p);
        } catch (const lumivra::db::DbError &error) {
            return error.message;
        }
        return {};
    };
    const QString teacherCode = session.adminScalar("select unique_code from profiles where id = $1", params(rex.userId));
    EXPECT_EQ(refusal("select * from private.request_link('parent', $1, $2, null, null)",
                      params(consent.strangerParent.userId, teacherCode)),
              QStringLiteral("No student found with that code."));
    EXPECT_EQ(refusal("select * from private.request_link('class', $1, $2, null, $3)",
                      params(rex.userId, consent.studentCode, world.classId)),
              QStringLiteral("You can only add students to your own classes."));
    EXPECT_EQ(refusal("select * from private.request_link('parent', $1, $2, null, null)",
                      params(rex.userId, consent.studentCode)),
              QStringLiteral("Only parent accounts can do this."));
    // Schools: seats first for students; teachers are asked too and join on accepting.
    session.admin("update schools set seat_limit = seats_used");
    EXPECT_EQ(refusal("select * from private.request_link('school', $1, $2, 'student', null)",
                      params(world.school.userId, session.adminScalar("select unique_code from profiles where id = $1",
                                                                      params(world.other.userId)))),
              QStringLiteral("No seats left. Buy more seats to add students."));
    const QString schoolAsks = session.adminScalar("select request_id from private.request_link('school', $1, $2, 'teacher', null)",
                                                   params(world.school.userId, teacherCode));
    // No membership row exists right after the school asks.
    EXPECT_EQ(session.as(world.school, world.fill("select 1 from school_members where member_id = '" + rex.userId.toUtf8() + "'",
                                                  world.school))
                  .rows(),
              0);
    ASSERT_TRUE(session.as(rex, "select answer_link_request($1, true)", params(schoolAsks)).ok);
    EXPECT_EQ(session.adminScalar("select member_role from school_members where member_id = $1", params(rex.userId)),
              QStringLiteral("teacher"));
}

// Self-awarded XP pays once per saved word or belief reason, whatever the number of calls.
TEST_F(LinkConsent, SelfAwardsPayOncePerWordOrReason)
{
    const Persona &olive = world.other;
    const QByteArray award = "insert into xp_events (student_id, awarded_by, amount, category) values "
                             "(auth.uid(), auth.uid(), $1, $2)";
    // 40 calls with no vocab words saved leave the total at 0.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(session.as(olive, award, params(5, "vocab_word_added")).ok);
    }
    EXPECT_EQ(session.adminScalar("select xp_total from profiles where id = $1", params(olive.userId)), QStringLiteral("0"));

    session.admin("insert into vocab_words (student_id, word) values ($1, 'brave'), ($1, 'calm')", params(olive.userId));
    // Two words and five calls earn 5 each, total 10. 'Calm' saved again after deleting 'calm'
    // adds nothing, so a word is matched regardless of case.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(session.as(olive, award, params(5, "vocab_word_added")).ok);
    }
    // The same word saved again after deleting it earns nothing more.
    session.admin("delete from vocab_words where student_id = $1 and word = 'calm'", params(olive.userId));
    session.admin("insert into vocab_words (student_id, word) values ($1, 'Calm')", params(olive.userId));
    ASSERT_TRUE(session.as(olive, award, params(5, "vocab_word_added")).ok);
    EXPECT_EQ(session.adminScalar("select xp_total from profiles where id = $1", params(olive.userId)), QStringLiteral("10"));

    const QString belief = session.adminScalar("insert into beliefs (student_id, title) values ($1, 'I can') returning id",
                                               params(olive.userId));
    session.admin("insert into belief_reasons (belief_id, type, body) values ($1, 'affirmation', 'I try'), "
                  "($1, 'expectation', 'Soon')",
                  params(belief));
    // The total moves from 10 to 16, and the rows end as 5,5,6. The two belief calls, asking 9 and
    // 3, therefore leave a single row worth 6.
    ASSERT_TRUE(session.as(olive, award, params(9, "belief_reason_added")).ok);
    ASSERT_TRUE(session.as(olive, award, params(3, "belief_reason_added")).ok);
    EXPECT_EQ(session.adminScalar("select xp_total from profiles where id = $1", params(olive.userId)), QStringLiteral("16"));
    EXPECT_EQ(session.adminScalar("select string_agg(amount::text, ',' order by amount) from xp_events where student_id = $1",
                                  params(olive.userId)),
              QStringLiteral("5,5,6"));
}

// take_attempt returns 0 while the caller has attempts left and a positive wait once they run out.
// Each caller has its own window.
TEST_F(LinkConsent, AttemptsAreCountedPerCallerWithinTheirWindow)
{
    const auto take = [&](const Persona &who) {
        return session.adminScalar("select private.take_attempt($1, 'code', 3, 60)", params(who.userId)).toInt();
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(take(world.teacher), 0) << i;
    }
    // Limit 3 with 60 passed as the window: the fourth call gets a wait between 1 and 60.
    const int wait = take(world.teacher);
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, 60);
    EXPECT_EQ(take(world.parent), 0); // another caller has a window of its own
    // Backdating the window start by 61 seconds, past the 60 passed in, resets the teacher's
    // count.
    session.admin("update private.attempt_windows set window_start = now() - interval '61 seconds'");
    EXPECT_EQ(take(world.teacher), 0);
}
