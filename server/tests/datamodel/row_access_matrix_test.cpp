/*
 * Checks row-level access for each table as a grid: each AccessCase gives a table, a SQL statement
 * with brace placeholders, an optional setup statement and one 'y' or '-' per persona. The single
 * test builds a ClassroomWorld, gets its personas in a fixed order, and for each case and persona
 * fills the placeholders for that persona and asks the session whether the statement is allowed.
 * The answer must match the character at the persona's index. Adding a persona to the world means
 * widening every allowed string to match, because lengths are asserted before any persona runs.
 */
#include "ClassroomWorld.h"
#include "PersonaSession.h"

#include <gtest/gtest.h>

using namespace lumivra::testing;

namespace {

// One cell row of the access matrix: a statement and, per persona in the order
// anonymous, student, other student, teacher, parent, school, agent, admin,
// whether it may succeed ('y') or must see nothing / be refused ('-').
// A select succeeds when it returns the target row; a write when it changes a row.
struct AccessCase {
    // Used only to label failure output; the statement text itself names the tables it touches.
    const char *table;
    // Placeholders such as {me} for the running persona's id and {student}, {class}, {homework}
    // for the world's rows are replaced by world.fill before running.
    const char *statement;
    // Exactly one character per persona, in the order given above; for example "-y-yyy-y" on the
    // student's profile select lets the student, teacher, parent, school and admin see the row,
    // while the anonymous persona, the other student and the agent see nothing.
    const char *allowed;
    // Filled and passed together with the statement; the two cases that set it delete all rows of
    // the target table before trying an insert into it.
    const char *setup = "";
};

// Each statement is tried as every persona. The xp_events insert uses case on {me} = {student}, so
// the student self-awards 5 under 'vocab_word_added' while a teacher or parent awards 25 under
// 'Custom reward'. Its "-y-yy---" allows the student, teacher and parent, while the 50-point
// self-award row is refused for all. The self_assessment insert with {me} is "-yy-----", both
// students, but with {student} only "-y------". Lines with "--------" list statements every
// persona, admins included, must fail to run or see nothing from.
const AccessCase kCases[] = {
    // profiles: own row, related rows, admin; only two columns writable by the owner
    {"profiles", "select 1 from profiles where id = {student}", "-y-yyy-y"},
    {"profiles", "select 1 from profiles where id = {parent}", "----y-yy"},
    {"profiles", "select 1 from profiles where id = {other}", "--y----y"},
    {"profiles", "insert into profiles (id, role, unique_code) values ({me}, 'student', 'ZZZZ9999')", "--------"},
    {"profiles", "update profiles set preferred_language = 'es', must_reset_password = false where id = {student}",
     "-y------"},
    {"profiles", "update profiles set role = 'admin' where id = {me}", "--------"},
    {"profiles", "update profiles set xp_total = 9999 where id = {me}", "--------"},
    {"profiles", "update profiles set must_reset_password = true where id = {me}", "--------"},
    {"profiles", "delete from profiles where id = {student}", "--------"},
    // agents: own row; only a school may insert its own id
    {"agents", "select 1 from agents where id = {agent}", "------y-"},
    {"agents", "insert into agents (id) values ({me})", "-----y--"},
    {"agents", "insert into agents (id, onboarding_gate_required) values ({me}, true)", "--------"},
    {"agents", "update agents set tax_submitted = true where id = {agent}", "--------"},
    {"agents", "delete from agents where id = {agent}", "--------"},
    // xp_events: insert only (self-award, teacher of the class, linked parent)
    {"xp_events", "select 1 from xp_events", "--------"},
    {"xp_events",
     "insert into xp_events (student_id, awarded_by, amount, category) values ({student}, {me}, "
     "case when {me} = {student} then 5 else 25 end, "
     "case when {me} = {student} then 'vocab_word_added' else 'Custom reward' end)",
     "-y-yy---"},
    {"xp_events", "insert into xp_events (student_id, awarded_by, amount, category) values ({me}, {me}, 50, 'vocab_word_added')",
     "--------"},
    {"xp_events", "update xp_events set amount = 1000", "--------"},
    {"xp_events", "delete from xp_events", "--------"},
    // classes
    {"classes", "select 1 from classes where id = {class}", "-y-yy---"},
    {"classes", "insert into classes (teacher_id, name) values ({me}, 'Science')", "---y----"},
    {"classes", "update classes set name = 'Algebra' where id = {class}", "---y----"},
    {"classes", "delete from classes where id = {class}", "---y----"},
    // teacher_class_students
    {"teacher_class_students", "select 1 from teacher_class_students where class_id = {class} and student_id = {student}",
     "-y-y----"},
    // rosters grow only when the student accepts a request (see link_consent_test)
    {"teacher_class_students", "insert into teacher_class_students (class_id, student_id) values ({class}, {other})",
     "--------"},
    {"teacher_class_students", "update teacher_class_students set student_id = {other} where class_id = {class}",
     "--------"},
    {"teacher_class_students", "delete from teacher_class_students where class_id = {class} and student_id = {student}",
     "---y----"},
    // homework
    {"homework", "select 1 from homework where id = {homework}", "-y-yy---"},
    {"homework", "insert into homework (teacher_id, class_id, title) values ({me}, {class}, 'Essay')", "---y----"},
    {"homework", "update homework set title = 'Essay' where id = {homework}", "---y----"},
    {"homework", "delete from homework where id = {homework}", "---y----"},
    // homework_submissions
    {"homework_submissions", "select 1 from homework_submissions where homework_id = {homework} and student_id = {student}",
     "-y-yy---"},
    {"homework_submissions", "insert into homework_submissions (homework_id, student_id) values ({homework2}, {student})",
     "---y----"},
    {"homework_submissions", "insert into homework_submissions (homework_id, student_id) values ({homework2}, {other})",
     "--------"},
    {"homework_submissions",
     "update homework_submissions set status = 'submitted', updated_at = now() "
     "where homework_id = {homework} and student_id = {student}",
     "-y-y----"},
    {"homework_submissions",
     "update homework_submissions set status = 'complete' where homework_id = {homework} and student_id = {student}",
     "---y----"},
    {"homework_submissions", "delete from homework_submissions where homework_id = {homework}", "--------"},
    // vocab_words
    {"vocab_words", "select 1 from vocab_words where id = {word}", "-y------"},
    {"vocab_words",
     "insert into vocab_words (student_id, word, meaning, status, assigned_by) values ({student}, 'kind', '', "
     "'in_progress', case when {me} = {student} then null else {me} end)",
     "-y-yy---"},
    {"vocab_words", "update vocab_words set meaning = 'daring', status = 'mastered' where id = {word}", "-y------"},
    {"vocab_words", "update vocab_words set assigned_by = null where id = {assigned_word}", "--------"},
    {"vocab_words", "delete from vocab_words where id = {word}", "-y------"},
    {"vocab_words", "delete from vocab_words where id = {assigned_word}", "--------"},
    // beliefs and belief_reasons
    {"beliefs", "select 1 from beliefs where id = {belief}", "-y------"},
    {"beliefs", "insert into beliefs (student_id, title) values ({student}, 'I am patient')", "-y------"},
    {"beliefs", "update beliefs set title = 'I can focus' where id = {belief}", "-y------"},
    {"beliefs", "delete from beliefs where id = {belief}", "-y------"},
    {"belief_reasons", "select 1 from belief_reasons where id = {reason}", "-y------"},
    {"belief_reasons", "insert into belief_reasons (belief_id, type, body) values ({belief}, 'expectation', 'Soon')",
     "-y------"},
    {"belief_reasons", "update belief_reasons set body = 'x' where id = {reason}", "--------"},
    {"belief_reasons", "delete from belief_reasons where id = {reason}", "-y------"},
    // parent_child_links: read by the parent and admins; written only by functions
    {"parent_child_links", "select 1 from parent_child_links where parent_id = {parent} and child_id = {student}",
     "----y--y"},
    {"parent_child_links", "insert into parent_child_links (parent_id, child_id) values ({me}, {other})", "--------"},
    {"parent_child_links", "update parent_child_links set child_id = {other} where child_id = {student}", "--------"},
    {"parent_child_links", "delete from parent_child_links where child_id = {student}", "--------"},
    // messages and conversation_members
    {"messages", "select 1 from messages where id = {message}", "-y-y----"},
    {"messages", "insert into messages (conversation_id, sender_id, body) values ({conversation}, {me}, 'Hi')",
     "-y-y----"},
    {"messages", "insert into messages (conversation_id, sender_id, body) values ({conversation}, {teacher}, 'Fake')",
     "---y----"},
    {"messages", "update messages set body = 'Edited' where id = {message}", "--------"},
    {"messages", "delete from messages where id = {message}", "--------"},
    {"conversation_members", "select 1 from conversation_members where conversation_id = {conversation}", "-y-y----"},
    {"conversation_members", "insert into conversation_members (conversation_id, member_id) values ({conversation}, {me})",
     "--------"},
    {"conversation_members", "update conversation_members set last_read_at = now()", "--------"},
    {"conversation_members", "delete from conversation_members where conversation_id = {conversation}", "--------"},
    // self_assessment_responses: a student inserts its own answers; nobody reads them
    {"self_assessment_responses", "select 1 from self_assessment_responses", "--------"},
    {"self_assessment_responses",
     "insert into self_assessment_responses (student_id, question_id, score) values ({me}, 'memory_q2', 7)", "-yy-----"},
    {"self_assessment_responses",
     "insert into self_assessment_responses (student_id, question_id, score) values ({student}, 'memory_q2', 7)",
     "-y------"},
    {"self_assessment_responses", "update self_assessment_responses set score = 1", "--------"},
    {"self_assessment_responses", "delete from self_assessment_responses", "--------"},
    // game_progress: the student (for the game), the class teacher, the parent
    {"game_progress", "select 1 from game_progress where user_id = {student}", "-y-yy---"},
    {"game_progress", "insert into game_progress (user_id, vey_credits) values ({me}, 3)", "-yy-----",
     "delete from game_progress"},
    {"game_progress", "update game_progress set vey_credits = 99 where user_id = {student}", "-y------"},
    {"game_progress", "delete from game_progress where user_id = {student}", "--------"},
    // school_members and schools
    {"school_members", "select 1 from school_members where school_id = {school} and member_id = {student}", "-----y--"},
    {"school_members", "insert into school_members (school_id, member_id, member_role) values ({me}, {parent}, 'parent')",
     "--------"},
    {"school_members", "update school_members set member_role = 'teacher'", "--------"},
    {"school_members", "delete from school_members where school_id = {school} and member_id = {student}", "-----y--"},
    {"schools", "select 1 from schools where id = {school}", "-----y--"},
    {"schools", "insert into schools (id, seat_limit) values ({me}, 100)", "--------", "delete from schools"},
    {"schools", "update schools set seat_limit = 1000 where id = {school}", "--------"},
    {"schools", "delete from schools where id = {school}", "--------"},
    // commission_ledger and signed_contracts: the agent's own rows
    {"commission_ledger", "select 1 from commission_ledger where agent_id = {agent}", "------y-"},
    {"commission_ledger",
     "insert into commission_ledger (agent_id, period_month, commission_amount) values ({agent}, '2026-01-01', 500)",
     "--------"},
    {"commission_ledger", "update commission_ledger set paid_at = now()", "--------"},
    {"commission_ledger", "delete from commission_ledger", "--------"},
    {"signed_contracts", "select 1 from signed_contracts where signer_id = {agent}", "------y-"},
    {"signed_contracts",
     "insert into signed_contracts (signer_id, contract_type, legal_name, email, signature_text) "
     "values ({me}, 'agent_referral', 'X', 'x@example.test', 'X')",
     "--------"},
    {"signed_contracts", "update signed_contracts set legal_name = 'Y'", "--------"},
    {"signed_contracts", "delete from signed_contracts", "--------"},
    // backend-only tables: nobody, not even admins, reaches them directly
    {"conversations", "select 1 from conversations", "--------"},
    {"conversations", "insert into conversations (is_group) values (true)", "--------"},
    {"contacts", "select 1 from contacts", "--------"},
    {"contacts", "insert into contacts (owner_id, contact_id) values ({me}, {teacher})", "--------"},
    {"entitlements", "select 1 from entitlements", "--------"},
    {"entitlements", "insert into entitlements (user_id, source, tier) values ({me}, 'grant', 'platinum')", "--------"},
    {"lesson_completions", "insert into lesson_completions (student_id, lesson_id, xp) values ({me}, 'beliefs', 500)",
     "--------"},
    {"suggestions", "select 1 from suggestions", "--------"},
    {"download_counts", "insert into download_counts (product, day, count) values ('app', current_date, 1000)",
     "--------"},
    {"coaching_purchases", "select 1 from coaching_purchases", "--------"},
    {"payment_subscriptions", "select 1 from payment_subscriptions", "--------"},
    {"tax_form_submissions", "select 1 from tax_form_submissions", "--------"},
    {"billing_customers", "select 1 from billing_customers", "--------"},
};

} // namespace

// One test covers all cases, so the first failing cell does not stop the rest: cell checks use
// EXPECT, and only the length check aborts.
TEST(RowAccessMatrix, EveryPersonaSeesAndWritesExactlyWhatTheMatrixAllows)
{
    PersonaSession session;
    // Built once for all cases, so every statement runs against the same world rows.
    const ClassroomWorld world(session);
    // The list order must match the column order that each allowed string assumes.
    const QList<Persona> personas = world.personas();
    for (const AccessCase &cell : kCases) {
        // A wrong-length string would misassign every character, so the whole test stops here,
        // naming the statement.
        ASSERT_EQ(qstrlen(cell.allowed), size_t(personas.size())) << cell.statement;
        for (int i = 0; i < personas.size(); ++i) {
            const Persona &persona = personas.at(i);
            // Filled per persona, so {me} becomes a different id for each persona while the other
            // placeholders keep the world's fixed ids.
            const QByteArray sql = world.fill(cell.statement, persona);
            // An empty setup fills to an empty statement.
            const QByteArray setup = world.fill(cell.setup, persona);
            // Filled by allows with the database's refusal text when there is one, and printed
            // only if the expectation fails.
            QString refusal;
            // A cell passes when allows returns true exactly where the character is 'y'; the
            // failure message shows table, persona, the filled SQL and any refusal text.
            EXPECT_EQ(session.allows(persona, sql, setup, &refusal), cell.allowed[i] == 'y')
                << cell.table << " as " << persona.name.toStdString() << ": " << sql.toStdString()
                << "\n  refused: " << refusal.toStdString();
        }
    }
}
