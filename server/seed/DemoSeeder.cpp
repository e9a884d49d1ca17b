/*
 * Creates the demo accounts and their relationships inside one transaction on the given
 * connection. seedDemo opens the transaction, calls run, and then commits, or rolls back if a
 * DbError came out. run refuses a database that already holds a user with the demo e-mail domain.
 * It then creates one account per kPeople entry through private.create_account and records each
 * key with its new id in the temporary table demo_people. Last, it executes kWorld, whose
 * pg_temp.who function looks keys up in that table. The table and the function are both temporary,
 * so the world script works only on the same connection and inside the same transaction as the
 * account loop.
 */
#include "seed/DemoSeeder.h"

#include "db/DbError.h"

#include <QRandomGenerator>

#include <optional>

namespace lumivra::seed {

namespace {

// One demo account to create. key is both the local part of its e-mail address and the name the
// world script passes to pg_temp.who. role is handed to private.create_account, and name is the
// display name. Renaming a key means changing every reference to it in kWorld as well.
struct Person {
    // Must be unique across kPeople because it is the primary key of demo_people; a duplicate
    // makes the insert fail and the whole seed roll back.
    const char *key;
    const char *role;
    const char *name;
};

// Keys are what the world script below refers to.
constexpr Person kPeople[] = {
    {"admin", "admin", "Ada Admin"},        {"teacher", "teacher", "Tess Teacher"},
    {"student", "student", "Sam Student"},  {"student2", "student", "Sue Student"},
    {"student3", "student", "Sid Student"}, {"parent", "parent", "Pat Parent"},
    {"school", "school", "Sunrise Primary"}, {"agent", "agent", "Gil Agent"},
    {"agent2", "agent", "Ana Agent"},
    // Free accounts to try buying plans with: a student the agent referred and
    // two more children of the parent.
    {"freestudent", "student", "Fay Freestudent"}, {"child2", "student", "Kai Student"},
    {"child3", "student", "Lou Student"},
    // Given a temporary password: must choose a new one at first sign-in.
    {"newstudent", "student", "Nia Newstudent"},
};

// Returns a 14-character password drawn from kAlphabet with the operating system's generator. It
// is called once per account when no shared password was given, so each account gets its own.
QString generatedPassword()
{
    static const QString kAlphabet = QStringLiteral("abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString password;
    for (int i = 0; i < 14; ++i) {
        // bounded(n) yields 0 to n-1, so every index falls inside the alphabet.
        password += kAlphabet.at(int(QRandomGenerator::system()->bounded(kAlphabet.size())));
    }
    return password;
}

// Relationships between the people above; "demo_people" maps keys to ids.
constexpr const char *kWorld = R"sql(
create function pg_temp.who(p_key text) returns uuid language sql stable
  as $$ select id from demo_people where key = p_key $$;

update public.profiles set must_reset_password = true where id = pg_temp.who('newstudent');

-- Referrals and the agents' records
update public.profiles set agent_id = pg_temp.who('agent')
 where id in (pg_temp.who('parent'), pg_temp.who('teacher'), pg_temp.who('freestudent'));
update public.profiles set is_agent = true where id in (pg_temp.who('agent'), pg_temp.who('agent2'));
insert into public.agents (id, bank_account_number, ach_details, tax_number, is_us_citizen, tax_submitted,
                           onboarding_gate_required, onboarding_tax_submitted, quickbooks_added, lead_agent_id)
values (pg_temp.who('agent'), '000123456789', 'ACH 021000021', 'TAX-1001', true, true, true, true, true, null),
       (pg_temp.who('agent2'), '000987654321', 'SWIFT DEMOZAJJ', 'TAX-2002', false, false, true, true, false,
        pg_temp.who('agent'));
update public.profiles set agent_id = pg_temp.who('agent') where id = pg_temp.who('agent2');
insert into public.entitlements (user_id, source, tier) values (pg_temp.who('agent'), 'grant', 'platinum');
insert into public.signed_contracts (signer_id, contract_type, legal_name, email, territory, signature_text)
select pg_temp.who(k), 'agent_referral', p.display_name, p.email, 'Demo territory', p.display_name
  from unnest(array['agent', 'agent2']) k join public.profiles p on p.id = pg_temp.who(k);
insert into public.commission_ledger (agent_id, subscriber_id, period_month, gross_amount, commission_amount,
                                      is_sub_agent_bonus, paid_at)
values (pg_temp.who('agent'), pg_temp.who('parent'), date_trunc('month', now())::date, 13, 1.30, false, null),
       (pg_temp.who('agent'), pg_temp.who('teacher'), date_trunc('month', now())::date, 13, 1.30, false, null),
       (pg_temp.who('agent'), pg_temp.who('parent'), (date_trunc('month', now()) - interval '1 month')::date, 13, 1.30,
        false, now() - interval '3 days'),
       (pg_temp.who('agent2'), pg_temp.who('student3'), date_trunc('month', now())::date, 6, 0.60, false, null),
       (pg_temp.who('agent'), pg_temp.who('student3'), date_trunc('month', now())::date, 6, 0.06, true, null);

-- Plans: the parent pays gold for the child; the teacher is on platinum.
insert into public.payment_subscriptions (id, payer_id, kind, tier, billing_interval, status)
values ('00000000-0000-4000-8000-00000000d001', pg_temp.who('parent'), 'child', 'gold', 'month', 'active');
insert into public.entitlements (user_id, source, tier, subscription_id)
values (pg_temp.who('student'), 'child_plan', 'gold', '00000000-0000-4000-8000-00000000d001');
insert into public.entitlements (user_id, source, tier) values (pg_temp.who('teacher'), 'grant', 'platinum');

-- The class, its roster and homework
insert into public.classes (id, teacher_id, name)
values ('00000000-0000-4000-8000-00000000c001', pg_temp.who('teacher'), 'Year 5 Maths');
insert into public.teacher_class_students (class_id, student_id)
select '00000000-0000-4000-8000-00000000c001', pg_temp.who(k) from unnest(array['student', 'student2', 'student3']) k;
insert into public.homework (id, teacher_id, class_id, title, description, due_date)
values ('00000000-0000-4000-8000-00000000b001', pg_temp.who('teacher'), '00000000-0000-4000-8000-00000000c001',
        'Fractions worksheet', 'Questions 1 to 10 on page 42.', current_date + 3),
       ('00000000-0000-4000-8000-00000000b002', pg_temp.who('teacher'), '00000000-0000-4000-8000-00000000c001',
        'Times tables practice', 'Practise the 7 and 8 times tables.', current_date + 7);
insert into public.homework_submissions (homework_id, student_id, status, updated_at)
select h, pg_temp.who(k), case when k = 'student' and h = '00000000-0000-4000-8000-00000000b001' then 'submitted'
                               when k = 'student2' and h = '00000000-0000-4000-8000-00000000b001' then 'complete'
                               else 'not_submitted' end, now()
  from unnest(array['student', 'student2', 'student3']) k,
       unnest(array['00000000-0000-4000-8000-00000000b001', '00000000-0000-4000-8000-00000000b002']::uuid[]) h;

-- Family and school
insert into public.parent_child_links (parent_id, child_id)
values (pg_temp.who('parent'), pg_temp.who('student')), (pg_temp.who('parent'), pg_temp.who('child2')),
       (pg_temp.who('parent'), pg_temp.who('child3'));
insert into public.schools (id, seat_limit) values (pg_temp.who('school'), 10);
insert into public.school_members (school_id, member_id, member_role)
values (pg_temp.who('school'), pg_temp.who('teacher'), 'teacher'),
       (pg_temp.who('school'), pg_temp.who('student2'), 'student'),
       (pg_temp.who('school'), pg_temp.who('student3'), 'student'),
       (pg_temp.who('school'), pg_temp.who('parent'), 'parent');
insert into public.agents (id) values (pg_temp.who('school'));

-- The student's own work and XP
insert into public.vocab_words (student_id, word, meaning, example, status, assigned_by)
values (pg_temp.who('student'), 'curious', 'eager to know or learn', 'The curious cat explored the box.', 'mastered', null),
       (pg_temp.who('student'), 'persevere', '', null, 'in_progress', pg_temp.who('teacher'));
insert into public.beliefs (id, student_id, title)
values ('00000000-0000-4000-8000-00000000e001', pg_temp.who('student'), 'I can get better at maths');
insert into public.belief_reasons (belief_id, type, body)
values ('00000000-0000-4000-8000-00000000e001', 'past_experience', 'I improved my spelling last term.'),
       ('00000000-0000-4000-8000-00000000e001', 'affirmation', 'Mistakes help me learn.'),
       ('00000000-0000-4000-8000-00000000e001', 'expectation', 'I will know my tables by June.');
insert into public.xp_events (student_id, awarded_by, amount, category)
values (pg_temp.who('student'), pg_temp.who('student'), 5, 'vocab_word_added'),
       (pg_temp.who('student'), pg_temp.who('student'), 9, 'belief_reason_added'),
       (pg_temp.who('student'), pg_temp.who('teacher'), 20, 'Great teamwork'),
       (pg_temp.who('student2'), pg_temp.who('teacher'), 15, 'Homework star'),
       (pg_temp.who('student'), pg_temp.who('parent'), 10, 'Helped at home');
insert into public.lesson_completions (student_id, lesson_id, xp)
values (pg_temp.who('student'), 'beliefs', 10), (pg_temp.who('student'), 'brain_and_mind', 10),
       (pg_temp.who('student2'), 'beliefs', 10);
insert into public.assessment_completions (student_id, test_key, xp) values (pg_temp.who('student'), 'memory', 5);
insert into public.game_progress (user_id, unlocked_boards, vey_credits)
values (pg_temp.who('student'), array['board1', 'board2', 'board3'], 42);

-- Conversations
insert into public.conversations (id, is_group, created_by)
values ('00000000-0000-4000-8000-00000000a001', false, pg_temp.who('student')),
       ('00000000-0000-4000-8000-00000000a002', false, pg_temp.who('parent'));
insert into public.conversations (id, is_group, name, class_id, created_by)
values ('00000000-0000-4000-8000-00000000a003', true, 'Year 5 Maths', '00000000-0000-4000-8000-00000000c001',
        pg_temp.who('teacher'));
insert into public.conversation_members (conversation_id, member_id)
values ('00000000-0000-4000-8000-00000000a001', pg_temp.who('student')),
       ('00000000-0000-4000-8000-00000000a001', pg_temp.who('teacher')),
       ('00000000-0000-4000-8000-00000000a002', pg_temp.who('parent')),
       ('00000000-0000-4000-8000-00000000a002', pg_temp.who('teacher'));
insert into public.conversation_members (conversation_id, member_id)
select '00000000-0000-4000-8000-00000000a003', pg_temp.who(k)
  from unnest(array['teacher', 'student', 'student2', 'student3']) k;
insert into public.messages (conversation_id, sender_id, body, created_at)
values ('00000000-0000-4000-8000-00000000a001', pg_temp.who('student'), 'Hi Ms Teacher, is the worksheet due Friday?',
        now() - interval '2 hours'),
       ('00000000-0000-4000-8000-00000000a001', pg_temp.who('teacher'), 'Yes, Friday. Do questions 1 to 10.',
        now() - interval '1 hour'),
       ('00000000-0000-4000-8000-00000000a002', pg_temp.who('parent'), 'How is Sam doing in maths?',
        now() - interval '1 day'),
       ('00000000-0000-4000-8000-00000000a002', pg_temp.who('teacher'), 'Very well, Sam works hard.',
        now() - interval '20 hours'),
       ('00000000-0000-4000-8000-00000000a003', pg_temp.who('teacher'), 'Welcome to the class chat!',
        now() - interval '3 days');

-- Back office: downloads, games, coaching
insert into public.download_counts (product, day, platform, country_code, state_code, count)
select 'app', current_date - d, 'windows', c, case when c = 'US' then s else 'XX' end, 1 + (d + length(c || s)) % 4
  from generate_series(0, 13) d,
       (values ('US', 'TX'), ('US', 'FL'), ('ZA', 'XX'), ('GB', 'XX'), ('XX', 'XX')) as p (c, s);
insert into public.download_counts (product, day, platform, country_code, state_code, count)
values ('math_game', current_date - 1, 'web', 'US', 'LA', 3), ('finance_game', current_date - 2, 'web', 'ZA', 'XX', 2);
insert into public.game_players (product, player_id, plan)
values ('math_game', 'demo-1', 'subscriber'), ('math_game', 'demo-2', 'platinum'), ('math_game', 'demo-3', 'free'),
       ('finance_game', 'demo-4', 'monthly'), ('finance_game', 'demo-5', 'yearly'), ('finance_game', 'demo-6', 'free');
insert into public.coaching_purchases (package, amount, buyer_email, buyer_name, buyer_id, child_id)
values ('course_8hr', 180, (select email from public.profiles where id = pg_temp.who('parent')), 'Pat Parent',
        pg_temp.who('parent'), pg_temp.who('student')),
       ('per_hour', 25, 'visitor@example.com', 'A Visitor', null, null);
)sql";

// Does all the work between begin and commit or rollback, and reports every database failure as an
// exception that seedDemo catches. accounts receives one entry per kPeople row, in the same order,
// with the password actually used.
QCoro::Task<void> run(db::PgConnection &connection, QList<DemoAccount> &accounts, const QString &password)
{
    // LIKE's % matches any prefix, so a single leftover demo account is enough to make the count
    // non-zero.
    const db::PgResult existing = co_await connection.exec(
        "select count(*) from auth.users where email like '%@demo.lumivra.test'");
    // seedDemo catches this like any other DbError, so the transaction it already opened is rolled
    // back.
    if (existing.integer(0, 0) > 0) {
        throw db::DbError(QString(), QStringLiteral("Demo data is already there."));
    }
    // ON COMMIT DROP ties the table to the transaction seedDemo opened, so it is gone once that
    // transaction ends either way. Outside a transaction it would be dropped as soon as this
    // statement finished, and the inserts below would fail.
    co_await connection.execScript("create temp table demo_people (key text primary key, id uuid not null) "
                                   "on commit drop");
    // Accounts are created before kWorld runs, so every key it names already has an id in
    // demo_people. pg_temp.who yields null for a key that is not in kPeople.
    for (const Person &person : kPeople) {
        DemoAccount account;
        account.role = QString::fromLatin1(person.role);
        account.name = QString::fromLatin1(person.name);
        account.email = QString::fromLatin1(person.key) + QStringLiteral("@demo.lumivra.test");
        // An empty password means a freshly generated one for each account. Otherwise every
        // account shares the given password, whose length seedDemo has already checked.
        account.password = password.isEmpty() ? generatedPassword() : password;
        // Stores the id returned by private.create_account next to its key in one statement. The
        // key, e-mail, password, role and name are passed as parameters $1 to $5, and the locale
        // is fixed to 'en'.
        co_await connection.exec("insert into demo_people (key, id) "
                                 "select $1, private.create_account($2, $3, $4, $5, 'en')",
                                 db::params(QString::fromLatin1(person.key), account.email, account.password,
                                            account.role, account.name));
        accounts << account;
    }
    // Runs the relationship script in the same transaction. Its figures follow simple rules:
    // agents earn 10% of gross (13 gives 1.30, 6 gives 0.60), and agent2's lead agent gets a 1%
    // bonus on the same 6 (0.06). The app download rows cover 14 days times 5 places, with count 1
    // + (d + length(c || s)) % 4. For example, today in US/TX gives 1 + (0 + 4) % 4 = 1, and every
    // count lies between 1 and 4.
    co_await connection.execScript(kWorld);
}

} // namespace

// Checks the password, then wraps run in begin and commit, or in begin and rollback when run
// throws a DbError. The list is returned only after a successful commit.
QCoro::Task<QList<DemoAccount>> seedDemo(db::PgConnection &connection, QString password)
{
    // Empty is allowed and means generated passwords. One to seven characters is refused before
    // any SQL runs, so no transaction is opened. A 12-character password passes and is given to
    // all 13 accounts.
    if (!password.isEmpty() && password.size() < 8) {
        throw db::DbError(QString(), QStringLiteral("The demo password must be at least 8 characters."));
    }
    QList<DemoAccount> accounts;
    // The error is stored rather than handled in the catch block because C++ does not allow
    // co_await inside a handler, and the rollback has to be awaited.
    std::optional<db::DbError> failure;
    co_await connection.execScript("begin");
    try {
        co_await run(connection, accounts, password);
    } catch (const db::DbError &error) {
        failure = error;
    }
    // Choosing the statement here gives one awaited path for both outcomes.
    co_await connection.execScript(failure ? "rollback" : "commit");
    if (failure) {
        // Rethrows the stored copy only after the rollback has finished, so the caller sees the
        // original message, such as the "already there" refusal.
        throw *failure;
    }
    co_return accounts;
}

} // namespace lumivra::seed
