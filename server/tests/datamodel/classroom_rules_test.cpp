/*
 * Checks the classroom rules held in the database: roster membership through accepted requests,
 * per-student homework submissions, cascades when a class or account is deleted, school seat
 * limits, what parents can read, and attachment removal. The fixture pairs a PersonaSession with a
 * ClassroomWorld holding one class, two homework items and the usual personas. The count helper
 * reads a single admin value as text, so expectations compare strings such as "0".
 */
#include "ClassroomWorld.h"
#include "PersonaSession.h"

#include "db/DbError.h"

#include <gtest/gtest.h>

using namespace lumivra::testing;
using lumivra::db::params;

namespace {

class ClassroomRules : public ::testing::Test {
protected:
    PersonaSession session;
    ClassroomWorld world{session};

    // Returns the first column of the first row as text; values defaults to no parameters.
    QString count(const QByteArray &sql, const lumivra::db::PgParams &values = {})
    {
        return session.adminScalar(sql, values);
    }
};

} // namespace

// A student added after homework exists gets a not_submitted row for each existing item. Leaving
// the class keeps those rows but hides the homework from the student.
TEST_F(ClassroomRules, AStudentWhoJoinsLaterSeesExistingHomeworkAsNotSubmitted)
{
    // The teacher asks by code; the student's yes puts them on the roster.
    const QString request = session.adminScalar(
        "select request_id from private.request_link('class', $1, (select unique_code from profiles where id = $2), "
        "null, $3)",
        params(world.teacher.userId, world.other.userId, world.classId));
    // Accepting the request is what puts the student on the roster; the request alone adds
    // nothing.
    ASSERT_TRUE(session.as(world.other, "select answer_link_request($1, true)", params(request)).ok);
    const Outcome rows = session.as(world.other,
                                    "select h.title, s.status from homework h join homework_submissions s "
                                    "on s.homework_id = h.id order by h.title");
    ASSERT_TRUE(rows.ok) << rows.message.toStdString();
    // Two rows, one for each of the world class's homework items.
    ASSERT_EQ(rows.rows(), 2);
    EXPECT_EQ(rows.result.text(0, 1), "not_submitted");
    EXPECT_EQ(rows.result.text(1, 1), "not_submitted");

    // Marking one as submitted now changes that row.
    const Outcome marked = session.as(world.other,
                                      "update homework_submissions set status = 'submitted', updated_at = now() "
                                      "where homework_id = $1 and student_id = $2",
                                      params(world.homeworkId, world.other.userId));
    // The student may update only their own submission; exactly one row changes.
    EXPECT_EQ(marked.affected(), 1);

    // Leaving the class keeps the history for the teacher, hides the homework from the student.
    ASSERT_TRUE(session
                    .as(world.teacher, "delete from teacher_class_students where class_id = $1 and student_id = $2",
                        params(world.classId, world.other.userId))
                    .ok);
    // Both submission rows survive the removal even though the student no longer reads any
    // homework.
    EXPECT_EQ(count("select count(*) from homework_submissions where student_id = $1", params(world.other.userId)), "2");
    EXPECT_EQ(session.as(world.other, "select 1 from homework").rows(), 0);
    // The teacher can still read the former student's profile after the removal.
    EXPECT_EQ(session.as(world.teacher, "select 1 from profiles where id = $1", params(world.other.userId)).rows(), 1);
}

// Roster inserts made outside the request flow still meet the duplicate and role checks.
TEST_F(ClassroomRules, RosterRefusesDuplicatesAndAccountsThatAreNotStudents)
{
    // Rows come from accepted requests and the service; the rules hold there too.
    const auto refusal = [&](const QString &studentId) -> QString {
        try {
            session.admin("insert into teacher_class_students (class_id, student_id) values ($1, $2)",
                          params(world.classId, studentId));
        } catch (const lumivra::db::DbError &error) {
            return error.message;
        }
        return {};
    };
    EXPECT_EQ(refusal(world.student.userId), "That student is already in this class.");
    EXPECT_EQ(refusal(world.parent.userId), "Only student accounts can be added to a class.");
}

// Deleting a class cascades to its roster, homework and submissions, but a chat bound to it
// survives with class_id cleared.
TEST_F(ClassroomRules, DeletingAClassRemovesRosterHomeworkAndSubmissionsButKeepsItsChat)
{
    // '{}' is an empty member array, so the chat is tied to the class by its third argument alone.
    const QString chat = session.as(world.teacher, "select create_group_conversation('{}', 'Maths chat', $1)",
                                    params(world.classId))
                             .text();
    ASSERT_FALSE(chat.isEmpty());
    ASSERT_EQ(session.as(world.teacher, "delete from classes where id = $1", params(world.classId)).affected(), 1);
    // Whole-table counts can expect 0 because the world holds only this one class.
    EXPECT_EQ(count("select count(*) from teacher_class_students"), "0");
    EXPECT_EQ(count("select count(*) from homework"), "0");
    EXPECT_EQ(count("select count(*) from homework_submissions"), "0");
    EXPECT_EQ(count("select count(*) from conversations where id = $1 and class_id is null", params(chat)), "1");
}

// Deleting the student account removes every row owned by or pointing at it, while other people's
// classes, homework and ledger rows remain.
TEST_F(ClassroomRules, DeletingAnAccountRemovesEverythingItOwns)
{
    const QString chat = session.as(world.parent, "select start_or_get_conversation($1)", params(world.student.userId)).text();
    ASSERT_TRUE(session
                    .as(world.parent, "insert into messages (conversation_id, sender_id, body) values ($1, $2, 'Bye')",
                        params(chat, world.parent.userId))
                    .ok);
    session.admin("select private.delete_account($1)", params(world.student.userId));
    // One entry carries its own where clause; it is appended after "from" just like a table name.
    const char *const tables[] = {"teacher_class_students", "homework_submissions", "vocab_words", "beliefs",
                                  "belief_reasons", "parent_child_links", "game_progress", "self_assessment_responses",
                                  "xp_events", "school_members", "entitlements where school_id is not null"};
    for (const char *table : tables) {
        EXPECT_EQ(count(QByteArray("select count(*) from ") + table), "0") << table;
    }
    // Counting null senders too checks that the student's messages are removed rather than kept
    // with an empty sender.
    EXPECT_EQ(count("select count(*) from messages where sender_id is null or sender_id = $1",
                    params(world.student.userId)),
              "0");
    EXPECT_EQ(count("select count(*) from conversation_members where member_id = $1", params(world.student.userId)), "0");
    EXPECT_EQ(count("select count(*) from contacts where contact_id = $1 or owner_id = $1", params(world.student.userId)),
              "0");
    // The school's seat count falls to 0 once its only student member is gone.
    EXPECT_EQ(count("select seats_used from schools where id = $1", params(world.school.userId)), "0");
    // Others keep their own rows.
    EXPECT_EQ(count("select count(*) from classes"), "1");
    EXPECT_EQ(count("select count(*) from homework"), "2");
    // The ledger row of another subscriber stays; a deleted subscriber's row would stay anonymous.
    EXPECT_EQ(count("select count(*) from commission_ledger"), "1");
}

// Students take seats and are refused once seats_used reaches seat_limit. Teachers take no seat
// but must really have the teacher role.
TEST_F(ClassroomRules, SeatLimitRefusesStudentsBeyondTheSeatsBought)
{
    // Members join when they accept (or when the school creates them): the service's inserts.
    session.admin("update schools set seat_limit = 1 where id = $1", params(world.school.userId));
    const auto join = [&](const QString &memberId, const char *role) -> QString {
        try {
            session.admin("insert into school_members (school_id, member_id, member_role) values ($1, $2, $3)",
                          params(world.school.userId, memberId, role));
        } catch (const lumivra::db::DbError &error) {
            return error.message;
        }
        return {};
    };
    // With the limit set to 1 and the world's student already seated, another student is refused.
    EXPECT_EQ(join(world.other.userId, "student"), "No seats left. Buy more seats to add students.");
    EXPECT_EQ(join(world.other.userId, "teacher"), "That account is not a teacher.");
    EXPECT_EQ(join(world.teacher.userId, "teacher"), "");
    // Still 1 after a teacher joined, so teacher members are not counted as seats.
    EXPECT_EQ(count("select seats_used from schools where id = $1", params(world.school.userId)), "1");
}

// A parent reads homework only from classes its linked child is enrolled in.
TEST_F(ClassroomRules, ParentReadsOnlyTheHomeworkOfItsChildrensClasses)
{
    // A second class the child is not in.
    session.admin("insert into classes (teacher_id, name) values ($1, 'Art')", params(world.teacher.userId));
    session.admin("insert into homework (teacher_id, class_id, title) "
                  "select $1, id, 'Draw' from classes where name = 'Art'",
                  params(world.teacher.userId));
    // Ordered by title, so Decimals comes before Fractions; the Art homework is absent.
    const Outcome rows = session.as(world.parent, "select title from homework order by title");
    ASSERT_TRUE(rows.ok);
    ASSERT_EQ(rows.rows(), 2);
    EXPECT_EQ(rows.result.text(0, 0), "Decimals");
    EXPECT_EQ(rows.result.text(1, 0), "Fractions");
}

// Deleting homework, whether directly or through its class, removes that homework's attachment
// prefix.
TEST_F(ClassroomRules, DeletedHomeworkTakesItsAttachmentsAlong)
{
    // A stand-in for file storage that records what it is asked to remove.
    session.admin("create schema if not exists storage");
    session.admin("create table public.removed_prefixes (bucket text, prefix text)");
    session.admin("create or replace function storage.delete_objects_with_prefix(bucket text, prefix text) "
                  "returns integer language sql as $$ insert into public.removed_prefixes values (bucket, prefix); "
                  "select 1 $$");
    ASSERT_EQ(session.as(world.teacher, "delete from homework where id = $1", params(world.homeworkId)).affected(), 1);
    // The second homework goes through the class cascade and must still reach the storage
    // function.
    ASSERT_EQ(session.as(world.teacher, "delete from classes where id = $1", params(world.classId)).affected(), 1);
    // Ordering by "is the first homework's prefix" puts that row first, making the aggregated
    // string deterministic.
    EXPECT_EQ(count("select string_agg(bucket || ':' || prefix, ' ' order by prefix = $1 desc) from removed_prefixes",
                    params(world.homeworkId + QStringLiteral("/"))),
              QStringLiteral("homework-attachments:%1/ homework-attachments:%2/")
                  .arg(world.homeworkId, world.secondHomeworkId));
}
