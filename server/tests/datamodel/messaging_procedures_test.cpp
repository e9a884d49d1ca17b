/*
 * Checks the messaging database procedures by running SQL through a PersonaSession as one persona
 * at a time, against a ClassroomWorld fixture with a teacher, a student, its parent, an agent and
 * other people. Each test calls a procedure such as start_or_get_conversation, my_conversations,
 * create_group_conversation or child_conversations, then checks the Outcome's ok flag, exact
 * message text or result cells. Calls to session.admin and adminScalar set up or inspect rows
 * directly instead of going through a persona. Expected names and messages are compared as exact
 * strings, so renaming a world persona or changing a procedure's wording breaks these tests.
 */
#include "ClassroomWorld.h"
#include "PersonaSession.h"

#include <gtest/gtest.h>

using namespace lumivra::testing;
using lumivra::db::params;

namespace {

// A fresh session and world are built for each test, so rows one test inserts don't reach another.
class MessagingProcedures : public ::testing::Test {
protected:
    // Must stay declared before world, because members are initialized in declaration order and
    // world is constructed from session.
    PersonaSession session;
    ClassroomWorld world{session};
};

} // namespace

TEST_F(MessagingProcedures, StartOrGetReturnsOneChatPerPairAndMakesContacts)
{
    // The single parameter is the other person's user id, and the returned text is the
    // conversation id, which later calls compare.
    const QByteArray start = "select start_or_get_conversation($1)";
    // Adults start chats by code (id); a student only with those it accepted a link with.
    const Outcome first = session.as(world.agent, start, params(world.teacher.userId));
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    // Starting from the other side of the same pair must give back the same id, so a pair has one
    // chat whoever starts it.
    const Outcome again = session.as(world.teacher, start, params(world.agent.userId));
    EXPECT_EQ(again.text(), first.text());
    // The existing chat of the world is found, not duplicated.
    EXPECT_EQ(session.as(world.teacher, start, params(world.student.userId)).text(), world.conversationId);

    // The agent's start call above put the agent in the teacher's contacts, which is why
    // "Gil/Contact" appears next to the roster-derived rows.
    const Outcome contacts = session.as(world.teacher, "select display_name, relationship from my_contacts()");
    QStringList lines;
    for (int row = 0; row < contacts.rows(); ++row) {
        // Each row becomes "name/relationship", and the rows are joined in result order, so a
        // change in order or in labels fails the comparison.
        lines << contacts.result.text(row, 0) + QLatin1Char('/') + contacts.result.text(row, 1);
    }
    EXPECT_EQ(lines.join(QLatin1Char(' ')), "Sam/Student Pat/Parent Gil/Contact");
    // The persona name is streamed so that a failure shows which of the three linked personas was
    // refused.
    for (const Persona &linked : {world.parent, world.school, world.admin}) {
        EXPECT_TRUE(session.as(linked, start, params(world.student.userId)).ok) << linked.name.toStdString();
    }

    // One refused start: who calls, the id they try to reach, and the exact error text the
    // procedure must raise.
    struct Refusal {
        Persona who;
        QString other;
        const char *message;
    };
    const Refusal refusals[] = {
        {world.student, world.student.userId, "You can't message yourself."},
        {world.student, QStringLiteral("00000000-0000-0000-0000-000000000000"), "That person could not be found."},
        // Olive knows the teacher's code, Sam has Olive's as a contact, Gil knows Sam's: no link, no chat.
        {world.other, world.teacher.userId, "Students can only chat with people they are linked with."},
        {world.teacher, world.other.userId, "Students can only chat with people they are linked with."},
        {world.student, world.other.userId, "Students can only chat with people they are linked with."},
        {world.agent, world.student.userId, "Students can only chat with people they are linked with."},
    };
    // Each case has to fail and also carry exactly its listed message, so the procedure must check
    // for self, a missing person and links in a way that yields these texts.
    for (const Refusal &refusal : refusals) {
        const Outcome refused = session.as(refusal.who, start, params(refusal.other));
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.message, refusal.message);
    }
    // Only failure is checked for the anonymous persona, not the message.
    EXPECT_FALSE(session.as(world.anonymous, start, params(world.student.userId)).ok);
}

TEST_F(MessagingProcedures, ConversationListCountsUnreadUntilMarkedRead)
{
    // The inserts run as the teacher, not as admin, so they also depend on a member being allowed
    // to post in its own conversation.
    for (const char *body : {"One", "Two", "Three"}) {
        ASSERT_TRUE(session
                        .as(world.teacher, "insert into messages (conversation_id, sender_id, body) values ($1, $2, $3)",
                            params(world.conversationId, world.teacher.userId, body))
                        .ok);
    }
    const QByteArray list = "select id, is_group, title, last_message, unread_count from my_conversations()";
    Outcome rows = session.as(world.student, list);
    // The student is in only the world's one conversation, so it is row 0.
    ASSERT_EQ(rows.rows(), 1);
    // Column 2 of a one-to-one chat holds the other member's name, here the teacher.
    EXPECT_EQ(rows.result.text(0, 2), "Tess");
    EXPECT_EQ(rows.result.text(0, 3), "Three");
    // Three teacher messages, none read by the student, give an unread count of "3", which comes
    // back as text.
    EXPECT_EQ(rows.result.text(0, 4), "3");
    // The sender's own messages are never unread; the world's first message from Sam is unread for Tess.
    EXPECT_EQ(session.as(world.teacher, list).result.text(0, 4), "1");

    ASSERT_TRUE(session.as(world.student, "select mark_conversation_read($1)", params(world.conversationId)).ok);
    // After marking read, the same list reports "0" unread.
    EXPECT_EQ(session.as(world.student, list).result.text(0, 4), "0");
    // Marking a conversation one is not in changes nothing.
    EXPECT_TRUE(session.as(world.other, "select mark_conversation_read($1)", params(world.conversationId)).ok);
    // The non-member still sees no conversation, so the successful mark above gave it no access.
    EXPECT_EQ(session.as(world.other, list).rows(), 0);
}

TEST_F(MessagingProcedures, GroupsNeedTwoContactsAndClassChatsFollowTheRoster)
{
    // Takes a uuid array of members, a name and an optional class id; with a class id it makes or
    // reopens that class's chat.
    const QByteArray create = "select create_group_conversation($1::uuid[], $2, $3)";
    // Builds a Postgres array literal: two ids give "{id1,id2}" and an empty list gives "{}".
    const auto ids = [](const QStringList &list) { return QStringLiteral("{%1}").arg(list.join(QLatin1Char(','))); };

    // The teacher's contacts: the student (class) and the parent (student's parent).
    const Outcome group = session.as(world.teacher, create,
                                     params(ids({world.student.userId, world.parent.userId}), QStringLiteral(" Study "),
                                            std::nullopt));
    ASSERT_TRUE(group.ok) << group.message.toStdString();
    // The name " Study " comes back stored as "Study", so surrounding spaces are trimmed.
    EXPECT_EQ(session.adminScalar("select name from conversations where id = $1", params(group.text())), "Study");
    // Two picked members plus the creator make three member rows.
    EXPECT_EQ(session.adminScalar("select count(*) from conversation_members where conversation_id = $1",
                                  params(group.text())),
              "3");

    struct Refusal {
        QStringList members;
        QString name;
        const char *message;
    };
    const Refusal refusals[] = {
        {{world.student.userId}, QStringLiteral("Pair"), "Pick at least 2 people."},
        {{world.student.userId, world.other.userId}, QStringLiteral("Strangers"),
         "You can only add your contacts to a group."},
        {{world.student.userId, world.parent.userId}, QStringLiteral("   "), "Enter a group name."},
        // Gil is the teacher's contact (by code) but no link of Sam's.
        {{world.student.userId, world.agent.userId}, QStringLiteral("Mixed"),
         "Only people linked with each student in it can share a group with them."},
    };
    // Makes the agent a contact of the teacher first, so the "Mixed" case gets past the
    // contacts-only rule and reaches the rule about links with each student.
    ASSERT_TRUE(session.as(world.teacher, "select start_or_get_conversation($1)", params(world.agent.userId)).ok);
    for (const Refusal &refusal : refusals) {
        const Outcome refused = session.as(world.teacher, create, params(ids(refusal.members), refusal.name, std::nullopt));
        // The expected message is streamed so a failure names the case.
        EXPECT_FALSE(refused.ok) << refusal.message;
        EXPECT_EQ(refused.message, refusal.message);
    }

    // A student's own group: only people it is linked with (Olive is a contact by code).
    EXPECT_TRUE(session.as(world.student, create,
                           params(ids({world.teacher.userId, world.parent.userId}), QStringLiteral("Home"), std::nullopt))
                    .ok);
    // The other student is only a contact by code, not linked with this student, so this group is
    // refused.
    EXPECT_EQ(session.as(world.student, create,
                         params(ids({world.teacher.userId, world.other.userId}), QStringLiteral("Friends"), std::nullopt))
                  .message,
              "Only people linked with each student in it can share a group with them.");

    // A class chat is created once and its members follow the roster.
    const Outcome classChat = session.as(world.teacher, create, params(ids({}), QStringLiteral("Maths"), world.classId));
    ASSERT_TRUE(classChat.ok) << classChat.message.toStdString();
    // Swaps the roster: the world's student leaves and the other student joins.
    session.admin("delete from teacher_class_students where student_id = $1", params(world.student.userId));
    session.admin("insert into teacher_class_students (class_id, student_id) values ($1, $2)",
                  params(world.classId, world.other.userId));
    // Calling again for the same class returns the same conversation instead of a new one.
    const Outcome reopened = session.as(world.teacher, create, params(ids({}), QStringLiteral("Maths"), world.classId));
    EXPECT_EQ(reopened.text(), classChat.text());
    const auto members = session.admin(
        "select p.display_name from conversation_members m join profiles p on p.id = m.member_id "
        "where m.conversation_id = $1 order by 1",
        params(classChat.text()));
    // The members now follow the new roster: Olive (the new student) and Tess (the teacher), with
    // Sam gone, in name order.
    ASSERT_EQ(members.rows(), 2);
    EXPECT_EQ(members.text(0, 0), "Olive");
    EXPECT_EQ(members.text(1, 0), "Tess");

    // The parent is not that class's teacher, so the class chat is refused.
    const Outcome notMine = session.as(world.parent, create, params(ids({}), QStringLiteral("Maths"), world.classId));
    EXPECT_FALSE(notMine.ok);
    EXPECT_EQ(notMine.message, "You can only message your own classes.");
}

TEST_F(MessagingProcedures, ParentsReadTheirChildsChatsOnlyAndChangeNothing)
{
    // The parameter is the child's user id; the result lists that child's conversations as seen by
    // the parent.
    const Outcome list = session.as(world.parent, "select id, title, unread_count from child_conversations($1)",
                                    params(world.student.userId));
    ASSERT_TRUE(list.ok) << list.message.toStdString();
    ASSERT_EQ(list.rows(), 1);
    EXPECT_EQ(list.result.text(0, 1), "Tess");
    const Outcome messages = session.as(world.parent, "select sender_name, body from child_conversation_messages($1, $2)",
                                        params(world.conversationId, world.student.userId));
    // Only the world's seeded message, "Hello" from Sam, is in the chat.
    ASSERT_EQ(messages.rows(), 1);
    EXPECT_EQ(messages.result.text(0, 0), "Sam");
    EXPECT_EQ(messages.result.text(0, 1), "Hello");
    // The parent's reads set no last_read_at on any member row, so viewing doesn't mark anything
    // read.
    EXPECT_EQ(session.adminScalar("select count(*) from conversation_members where last_read_at is not null"), "0");

    const Outcome notLinked = session.as(world.parent, "select * from child_conversations($1)", params(world.other.userId));
    EXPECT_FALSE(notLinked.ok);
    EXPECT_EQ(notLinked.message, "You can only view the conversations of your own children.");
    // A teacher is refused even for its own student; only the failure is checked.
    const Outcome teacher = session.as(world.teacher, "select * from child_conversations($1)", params(world.student.userId));
    EXPECT_FALSE(teacher.ok);

    // A conversation the child is not in stays closed even to a linked parent.
    const QString foreign = session.as(world.agent, "select start_or_get_conversation($1)", params(world.teacher.userId)).text();
    const Outcome foreignMessages = session.as(world.parent, "select * from child_conversation_messages($1, $2)",
                                               params(foreign, world.student.userId));
    EXPECT_FALSE(foreignMessages.ok);
    EXPECT_EQ(foreignMessages.message, "That conversation is not one of your child's.");
}
