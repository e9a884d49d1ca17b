/*
 * Builds one shared set of test data: seven personas are created through the session, then
 * superuser inserts relate them through a class, homework, words, beliefs, game progress, a parent
 * link, a school, a chat, agent payouts, contacts, an entitlement and a suggestion. The ids these
 * inserts return are kept as fields and in a placeholder table, and `fill` uses that table to turn
 * SQL templates into runnable statements. The inserts depend on each other's ids, so their order
 * matters: personas come first, and each row that needs a class, homework, belief or conversation
 * id comes after the insert that returns it.
 */
#include "ClassroomWorld.h"

namespace lumivra::testing {

ClassroomWorld::ClassroomWorld(PersonaSession &session)
{
    student = session.createPersona(QStringLiteral("Sam"), QStringLiteral("student"));
    other = session.createPersona(QStringLiteral("Olive"), QStringLiteral("student"));
    teacher = session.createPersona(QStringLiteral("Tess"), QStringLiteral("teacher"));
    parent = session.createPersona(QStringLiteral("Pat"), QStringLiteral("parent"));
    school = session.createPersona(QStringLiteral("Sunrise"), QStringLiteral("school"));
    agent = session.createPersona(QStringLiteral("Gil"), QStringLiteral("agent"));
    admin = session.createPersona(QStringLiteral("Ada"), QStringLiteral("admin"));

    // Each insert runs through `adminScalar` as the superuser. A `returning id` insert yields that
    // id as text, and an insert without `returning` yields an empty string that is ignored. A
    // failing insert throws `db::DbError` out of the constructor.
    const auto one = [&](const QByteArray &sql, const db::PgParams &params) { return session.adminScalar(sql, params); };
    classId = one("insert into classes (teacher_id, name) values ($1, 'Maths') returning id", db::params(teacher.userId));
    // Only Sam is put on the class roster. Olive is never added.
    one("insert into teacher_class_students (class_id, student_id) values ($1, $2)", db::params(classId, student.userId));
    homeworkId = one("insert into homework (teacher_id, class_id, title) values ($1, $2, 'Fractions') returning id",
                     db::params(teacher.userId, classId));
    one("insert into homework_submissions (homework_id, student_id) values ($1, $2)",
        db::params(homeworkId, student.userId));
    // Unlike the first homework, this one gets no submission row.
    secondHomeworkId = one("insert into homework (teacher_id, class_id, title) values ($1, $2, 'Decimals') returning id",
                           db::params(teacher.userId, classId));
    ownWordId = one("insert into vocab_words (student_id, word, meaning, status) values ($1, 'brave', 'bold', "
                    "'mastered') returning id",
                    db::params(student.userId));
    // Unlike the mastered word above, this word has `assigned_by` set to the teacher and gives no
    // status.
    assignedWordId = one("insert into vocab_words (student_id, word, meaning, assigned_by) values ($1, 'calm', '', $2) "
                         "returning id",
                         db::params(student.userId, teacher.userId));
    beliefId = one("insert into beliefs (student_id, title) values ($1, 'I can learn') returning id",
                   db::params(student.userId));
    reasonId = one("insert into belief_reasons (belief_id, type, body) values ($1, 'affirmation', 'I try') returning id",
                   db::params(beliefId));
    // `'{board1,board2}'` is a PostgreSQL array literal written as text.
    one("insert into game_progress (user_id, unlocked_boards, vey_credits) values ($1, '{board1,board2}', 12)",
        db::params(student.userId));
    one("insert into self_assessment_responses (student_id, question_id, score) values ($1, 'memory_q1', 6)",
        db::params(student.userId));
    one("insert into xp_events (student_id, awarded_by, amount, category) values ($1, $2, 10, 'Star')",
        db::params(student.userId, teacher.userId));
    // The parent is linked to Sam only.
    one("insert into parent_child_links (parent_id, child_id) values ($1, $2)", db::params(parent.userId, student.userId));
    // The school persona's user id is reused as the `schools` row id.
    one("insert into schools (id, seat_limit) values ($1, 5)", db::params(school.userId));
    one("insert into school_members (school_id, member_id, member_role) values ($1, $2, 'student')",
        db::params(school.userId, student.userId));
    conversationId = one("insert into conversations (is_group, created_by) values (false, $1) returning id",
                         db::params(student.userId));
    // One statement inserts two member rows, so `$1` (the conversation) appears twice.
    one("insert into conversation_members (conversation_id, member_id) values ($1, $2), ($1, $3)",
        db::params(conversationId, student.userId, teacher.userId));
    messageId = one("insert into messages (conversation_id, sender_id, body) values ($1, $2, 'Hello') returning id",
                    db::params(conversationId, student.userId));
    one("insert into agents (id, onboarding_gate_required) values ($1, true)", db::params(agent.userId));
    // The ledger row falls in the current month, because `date_trunc('month', now())::date` gives
    // the first day of that month.
    one("insert into commission_ledger (agent_id, subscriber_id, period_month, gross_amount, commission_amount) "
        "values ($1, $2, date_trunc('month', now())::date, 13, 1.30)",
        db::params(agent.userId, parent.userId));
    one("insert into signed_contracts (signer_id, contract_type, legal_name, email, signature_text) "
        "values ($1, 'agent_referral', 'Gil Agent', 'gil@example.test', 'Gil')",
        db::params(agent.userId));
    one("insert into contacts (owner_id, contact_id) values ($1, $2)", db::params(student.userId, other.userId));
    one("insert into entitlements (user_id, source, tier) values ($1, 'grant', 'silver')", db::params(other.userId));
    one("insert into suggestions (sender_id, message) values ($1, 'More games')", db::params(student.userId));

    // Maps each placeholder to its id for `fill`. `{me}` is absent here because it depends on the
    // caller's persona.
    m_ids = {{"{student}", student.userId}, {"{other}", other.userId},     {"{teacher}", teacher.userId},
             {"{parent}", parent.userId},   {"{school}", school.userId},   {"{agent}", agent.userId},
             {"{admin}", admin.userId},     {"{class}", classId},          {"{homework}", homeworkId},
             {"{homework2}", secondHomeworkId}, {"{word}", ownWordId},     {"{assigned_word}", assignedWordId},
             {"{belief}", beliefId},        {"{reason}", reasonId},        {"{conversation}", conversationId},
             {"{message}", messageId}};
}

// Substitutes `{me}` first, then each placeholder in the table, writing every id as a quoted uuid
// literal. For example, `... where teacher_id = {me} and id = {class}` run as Tess becomes `...
// where teacher_id = '<Tess id>'::uuid and id = '<class id>'::uuid`. Run as the anonymous persona,
// `{me}` becomes `null::uuid`. The hash gives no fixed order, but the order has no effect: each
// key ends in `}`, so `{homework}` never matches inside `{homework2}`, and the inserted values
// contain no braces.
QByteArray ClassroomWorld::fill(const QByteArray &sqlTemplate, const Persona &me) const
{
    QByteArray sql = sqlTemplate;
    sql.replace("{me}", me.isAnonymous() ? QByteArray("null::uuid") : "'" + me.userId.toUtf8() + "'::uuid");
    for (auto it = m_ids.cbegin(); it != m_ids.cend(); ++it) {
        sql.replace(it.key(), "'" + it.value().toUtf8() + "'::uuid");
    }
    return sql;
}

} // namespace lumivra::testing
