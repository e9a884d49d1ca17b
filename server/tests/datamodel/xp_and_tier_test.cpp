/*
 * Exercises XP awards, tier computation and profile codes against a seeded classroom world,
 * calling as each persona and reading results back as admin. The fixture builds a fresh
 * PersonaSession and a ClassroomWorld on it for every test, so balances and counts start from the
 * world's seed each time. xpOf and tierOf read profiles directly as admin. They see the stored
 * value whatever the acting persona could see, and they reflect triggers and refreshes as soon as
 * those have run.
 */
#include "ClassroomWorld.h"
#include "PersonaSession.h"

#include "db/DbError.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace lumivra::testing;
using lumivra::db::params;

namespace {

class XpAndTier : public ::testing::Test {
protected:
    PersonaSession session;
    ClassroomWorld world{session};

    int xpOf(const Persona &persona)
    {
        // toInt gives 0 when the scalar is not a number, so a missing profile reads as 0 XP.
        return session.adminScalar("select xp_total from profiles where id = $1", params(persona.userId)).toInt();
    }
    QString tierOf(const Persona &persona)
    {
        return session.adminScalar("select tier from profiles where id = $1", params(persona.userId));
    }
};

} // namespace

TEST_F(XpAndTier, LessonAndAssessmentAwardsCountOncePerIdAndOthersGetANoOp)
{
    // Read before the calls so the final check counts only this test's grants, whatever the seed
    // gave the student.
    const int before = xpOf(world.student);
    struct Call {
        Persona who;
        const char *sql;
        const char *id;
        int granted;
    };
    // Each row names the caller, the function, the id and the XP the call must return. A repeated
    // id returns 0 and adds nothing, and so do ids that are not recognised. Callers other than the
    // student get 0 without an error.
    const Call calls[] = {
        {world.student, "select award_lesson_completion_xp($1)", "beliefs", 10},
        {world.student, "select award_lesson_completion_xp($1)", "beliefs", 0},
        {world.student, "select award_lesson_completion_xp($1)", "phonics_blends_6", 10},
        {world.student, "select award_lesson_completion_xp($1)", "reading_reading_8", 10},
        {world.student, "select award_lesson_completion_xp($1)", "phonics_blends_10", 0}, // no such video
        {world.student, "select award_lesson_completion_xp($1)", "reading_1", 0},         // single prefix is not an id
        {world.student, "select award_assessment_completion_xp($1)", "memory", 5},
        {world.student, "select award_assessment_completion_xp($1)", "memory", 0},
        {world.student, "select award_assessment_completion_xp($1)", "beliefs", 5},
        {world.teacher, "select award_lesson_completion_xp($1)", "beliefs", 0},
        {world.admin, "select award_assessment_completion_xp($1)", "memory", 0},
        {world.anonymous, "select award_lesson_completion_xp($1)", "brain_and_mind", 0},
    };
    for (const Call &call : calls) {
        const Outcome outcome = session.as(call.who, call.sql, params(call.id));
        // A failed call stops the test here, because its empty text would otherwise read as a
        // grant of 0.
        ASSERT_TRUE(outcome.ok) << call.id << ": " << outcome.message.toStdString();
        EXPECT_EQ(outcome.text().toInt(), call.granted) << call.who.name.toStdString() << " " << call.id;
    }
    // Only the five nonzero grants in the table reach the student: 10 + 10 + 10 + 5 + 5 = 40.
    EXPECT_EQ(xpOf(world.student), before + 10 + 10 + 10 + 5 + 5);
    EXPECT_EQ(xpOf(world.teacher), 0);
    // These are exact row counts per kind after the calls above, so any change to what
    // completion_rewards holds moves them.
    EXPECT_EQ(session.adminScalar("select count(*) from completion_rewards where kind = 'lesson'"), "58");
    EXPECT_EQ(session.adminScalar("select count(*) from completion_rewards where kind = 'assessment'"), "11");
}

TEST_F(XpAndTier, XpEventsAddUpAndSelfAwardsKeepTheirFixedAmounts)
{
    const int before = xpOf(world.student);
    // The same statement serves every award below, with the student as recipient and the acting
    // persona as awarded_by.
    const QByteArray insert =
        "insert into xp_events (student_id, awarded_by, amount, category) values ($1, $2, $3, $4)";
    struct Award {
        Persona by;
        int amount;
        const char *category;
        bool accepted;
        int credited; // a self-award pays only for what is there: the student has one belief reason
    };
    // Worked through: the student's first vocab award pays its 5, and the belief award is cut from
    // 9 to 3. Repeats of either category are refused, as are a self-awarded custom reward, the
    // teacher's 250, a zero and a negative amount. The teacher's 100 and the parent's 7 pass, so
    // the student ends at before + 5 + 3 + 100 + 7 = before + 115.
    const Award awards[] = {
        {world.student, 5, "vocab_word_added", true, 5},   {world.student, 9, "belief_reason_added", true, 3},
        {world.student, 6, "vocab_word_added", false, 0},  {world.student, 12, "belief_reason_added", false, 0},
        {world.student, 5, "Custom reward", false, 0},     {world.teacher, 250, "Custom reward", false, 0},
        {world.teacher, 100, "Custom reward", true, 100},  {world.parent, 7, "Helped at home", true, 7},
        {world.teacher, 0, "Nothing", false, 0},           {world.parent, -5, "Penalty", false, 0},
    };
    int expected = before;
    for (const Award &award : awards) {
        const Outcome outcome =
            session.as(award.by, insert, params(world.student.userId, award.by.userId, award.amount, award.category));
        EXPECT_EQ(outcome.ok, award.accepted) << award.category << " " << award.amount;
        // A refused insert credits nothing, which is why its credited value in the table is 0.
        expected += award.credited;
    }
    EXPECT_EQ(xpOf(world.student), expected);

    // A teacher's award to several students is all or nothing.
    const Outcome mixed = session.as(
        world.teacher,
        "insert into xp_events (student_id, awarded_by, amount, category) values ($1, $3, 20, 'Star'), ($2, $3, 20, 'Star')",
        params(world.student.userId, world.other.userId, world.teacher.userId));
    // One of the two rows is refused, and since both are a single statement neither lands: the
    // student's balance is unchanged and the other student stays at 0.
    EXPECT_FALSE(mixed.ok);
    EXPECT_EQ(xpOf(world.student), expected);
    EXPECT_EQ(xpOf(world.other), 0);

    // Deleting what earned XP never takes it back.
    ASSERT_TRUE(session.as(world.student, "delete from vocab_words where id = $1", params(world.ownWordId)).ok);
    // xp_total is not recomputed from its sources, so removing the student's own vocab word leaves
    // the balance where it was.
    EXPECT_EQ(xpOf(world.student), expected);
}

TEST_F(XpAndTier, TierIsTheHighestActiveEntitlementUnlessPinned)
{
    const Persona &user = world.teacher;
    // With no entitlements the tier is free. A gold subscription with no end raises it to gold, a
    // platinum course outranks that, and a bronze grant below platinum changes nothing.
    EXPECT_EQ(tierOf(user), "free");
    const QString gold = session.adminScalar(
        "insert into entitlements (user_id, source, tier) values ($1, 'subscription', 'gold') returning id",
        params(user.userId));
    EXPECT_EQ(tierOf(user), "gold");
    session.admin("insert into entitlements (user_id, source, tier, ends_at) "
                  "values ($1, 'coaching_course', 'platinum', now() + interval '12 months')",
                  params(user.userId));
    EXPECT_EQ(tierOf(user), "platinum");
    session.admin("insert into entitlements (user_id, source, tier) values ($1, 'grant', 'bronze')", params(user.userId));
    EXPECT_EQ(tierOf(user), "platinum");
    // Moving the course window wholly into the past makes it inactive, so gold is again the
    // highest active entitlement. Deleting gold then leaves bronze.
    session.admin("update entitlements set starts_at = now() - interval '2 years', ends_at = now() - interval '1 year' "
                  "where user_id = $1 and source = 'coaching_course'",
                  params(user.userId));
    EXPECT_EQ(tierOf(user), "gold");
    session.admin("delete from entitlements where id = $1", params(gold));
    EXPECT_EQ(tierOf(user), "bronze");

    // A permanent tier stays whatever the entitlements say, until unpinned.
    session.admin("update profiles set tier = 'silver', tier_is_permanent = true where id = $1", params(user.userId));
    session.admin("delete from entitlements where user_id = $1", params(user.userId));
    EXPECT_EQ(tierOf(user), "silver");
    session.admin("update profiles set tier_is_permanent = false where id = $1", params(user.userId));
    EXPECT_EQ(tierOf(user), "free");

    // Time-limited entitlements lapse on the periodic refresh.
    session.admin("insert into entitlements (user_id, source, tier, starts_at, ends_at) "
                  "values ($1, 'coaching_course', 'platinum', now() - interval '1 day', now() + interval '1 hour')",
                  params(user.userId));
    EXPECT_EQ(tierOf(user), "platinum");
    // The trigger is off so that the expiry write does not recompute the tier, as if the hour had
    // simply passed. The tier stays platinum until refresh_tiers recomputes it from active
    // entitlements and finds none.
    session.admin("alter table entitlements disable trigger entitlements_changed");
    session.admin("update entitlements set ends_at = now() - interval '1 minute' where user_id = $1", params(user.userId));
    session.admin("alter table entitlements enable trigger entitlements_changed");
    EXPECT_EQ(tierOf(user), "platinum");
    session.admin("select private.refresh_tiers()");
    EXPECT_EQ(tierOf(user), "free");
}

TEST_F(XpAndTier, SchoolSeatsGivePlatinumAndAParentsDeletionEndsTheChildsPlan)
{
    // The world's student holds a seat at the school.
    EXPECT_EQ(tierOf(world.student), "platinum");
    // seats_used follows the school's seated members. When the school removes the student itself,
    // the seat is freed and the student drops to free. The school persona's userId doubles as the
    // schools row id.
    EXPECT_EQ(session.adminScalar("select seats_used from schools where id = $1", params(world.school.userId)), "1");
    ASSERT_TRUE(session
                    .as(world.school, "delete from school_members where school_id = $1 and member_id = $2",
                        params(world.school.userId, world.student.userId))
                    .ok);
    EXPECT_EQ(tierOf(world.student), "free");
    EXPECT_EQ(session.adminScalar("select seats_used from schools where id = $1", params(world.school.userId)), "0");

    // A child plan paid by the parent.
    const QString plan = session.adminScalar(
        "insert into payment_subscriptions (payer_id, kind, tier, billing_interval) "
        "values ($1, 'child', 'gold', 'month') returning id",
        params(world.parent.userId));
    // The entitlement is tied to the parent's subscription through subscription_id. Deleting the
    // parent's auth user ends it and removes the parent-child link, but keeps the child's profile.
    session.admin("insert into entitlements (user_id, source, tier, subscription_id) values ($1, 'child_plan', 'gold', $2)",
                  params(world.student.userId, plan));
    EXPECT_EQ(tierOf(world.student), "gold");
    session.admin("delete from auth.users where id = $1", params(world.parent.userId));
    EXPECT_EQ(tierOf(world.student), "free");
    EXPECT_EQ(session.adminScalar("select count(*) from parent_child_links where child_id = $1",
                                  params(world.student.userId)),
              "0");
    EXPECT_EQ(session.adminScalar("select count(*) from profiles where id = $1", params(world.student.userId)), "1");
}

TEST_F(XpAndTier, UniqueCodesAreGeneratedUpperCaseAndNeverTheGuestCode)
{
    const auto codes = session.admin("select unique_code from profiles");
    // More than five profiles are required so that the uniqueness check below compares a
    // meaningful number of codes.
    ASSERT_GT(codes.rows(), 5);
    QSet<QString> seen;
    for (int row = 0; row < codes.rows(); ++row) {
        const QString code = codes.text(row, 0);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-HJ-NP-Z2-9]{8}$")).match(code).hasMatch()) << code.toStdString();
        seen.insert(code);
    }
    // Equal codes collapse in the set, so equal sizes mean every code is distinct.
    EXPECT_EQ(seen.size(), codes.rows());
    // Writing 'testrun' is refused with a DbError. A hand-written code is trimmed and upper-cased
    // instead: ' gil42 ' is stored as GIL42, even though it lacks the generated length.
    EXPECT_THROW(session.admin("update profiles set unique_code = 'testrun' where id = $1", params(world.agent.userId)),
                 lumivra::db::DbError);
    session.admin("update profiles set unique_code = ' gil42 ' where id = $1", params(world.agent.userId));
    EXPECT_EQ(session.adminScalar("select unique_code from profiles where id = $1", params(world.agent.userId)), "GIL42");
}
