// XP against the real server: who a teacher or parent may reward, awards in
// one all-or-nothing insert, completions counted once, and the self-award rules.
#include "support/SignedInServerFixture.h"

#include "core/supabase/BackendError.h"
#include "features/shared/xp/data/RewardRules.h"
#include "features/shared/xp/data/RewardableStudentsProvider.h"
#include "features/shared/xp/data/StudentXpAwarder.h"
#include "features/shared/xp/data/XpRepository.h"

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// signInAs uses this one password for every email, so it can only switch to accounts created with
// this value.
const QString kPassword = QStringLiteral("first-pass-1");

class XpServer : public SignedInServerFixture {
protected:
    // Signs up a student and returns its id (the student stays signed in).
    QString student(const char *name)
    {
        const QString n = QString::fromLatin1(name);
        return signUp(n, n.toLower() + QStringLiteral("@example.test"), PortalRole::Student).id;
    }
    // Signs out first so the sign-in replaces the session, then polls until a profile is loaded
    // and present; a timeout makes ASSERT_TRUE leave only this helper, and the calling test
    // carries on.
    void signInAs(const QString &email)
    {
        runSync(authRepositoryProvider().signOut());
        runSync(authRepositoryProvider().signInWithPassword(email, kPassword));
        ASSERT_TRUE(waitUntil([] {
            const auto &state = currentProfileProvider().value();
            return state.hasData() && state.data().has_value();
        }, 10000));
    }
    // Creates one class named 7A owned by the teacher and adds each student to it; an empty list
    // gives an empty class, and a student may be added to several classes.
    QString newClass(const QString &teacherId, const QStringList &students)
    {
        const QString id = scalar(
            QStringLiteral("insert into classes (name, teacher_id) values ('7A', '%1') returning id").arg(teacherId));
        for (const QString &s : students)
            exec(QStringLiteral("insert into teacher_class_students (class_id, student_id) values ('%1', '%2')")
                     .arg(id, s));
        return id;
    }
    // Reads the stored running total rather than summing events, so checks on it test that awards
    // keep that column up to date.
    int xpOf(const QString &id) { return scalar(QStringLiteral("select xp_total from profiles where id = '%1'").arg(id)).toInt(); }
    // The argument is appended after "where", so callers pass a complete SQL condition.
    int rows(const QString &where) { return scalar(QStringLiteral("select count(*) from xp_events where ") + where).toInt(); }
};

// Keeps the provider's order, so comparing with an expected list also checks the ordering.
QStringList idsOf(const QList<RewardStudent> &students)
{
    QStringList ids;
    for (const RewardStudent &s : students)
        ids.append(s.id);
    return ids;
}

TEST_F(XpServer, TeacherRewardsOwnClassStudentsOnceEachAllOrNothing)
{
    const QString ana = student("Ana");
    const QString ben = student("Ben");
    const QString cai = student("Cai");
    const QString stranger = student("Dee");
    // Signing the teacher up last leaves the teacher signed in, so the listing and the awards
    // below act as the teacher.
    const QString teacher = signUp(QStringLiteral("Tess"), QStringLiteral("tess@example.test"), PortalRole::Teacher).id;
    newClass(teacher, {ana, ben});
    newClass(teacher, {ben, cai}); // Ben is in both classes

    // Dee is in no class and must be absent; Ben, in both classes, is expected once, giving Ana,
    // Ben, Cai.
    const QList<RewardStudent> listed = runSync(rewardableStudentsProvider().future());
    EXPECT_EQ(idsOf(listed), (QStringList{ana, ben, cai})) << "each student once, where first met";
    EXPECT_EQ(listed[0].displayName, QStringLiteral("Ana"));

    // One call for three students must write three event rows, and Ben must end at 7, not 14,
    // despite his two classes.
    runSync(xpRepositoryProvider().award(7, teacher, QStringLiteral("Neat Work"), {ana, ben, cai}));
    EXPECT_EQ(rows(QStringLiteral("amount = 7 and category = 'Neat Work' and awarded_by = '%1'").arg(teacher)), 3);
    EXPECT_EQ(xpOf(ben), 7);

    // A list with one student outside the classes writes nothing at all.
    EXPECT_THROW(runSync(xpRepositoryProvider().award(250, teacher, QStringLiteral("Custom reward"), {ana, stranger})),
                 BackendError);
    // Both the event rows and the totals are checked, so the valid entry for Ana must be undone
    // along with the stranger's.
    EXPECT_EQ(rows(QStringLiteral("amount = 250")), 0);
    EXPECT_EQ(xpOf(ana), 7);
    EXPECT_EQ(xpOf(stranger), 0);
}

TEST_F(XpServer, ParentRewardsLinkedChildrenOnly)
{
    const QString kid = student("Kid");
    const QString other = student("Other");
    const QString parent = signUp(QStringLiteral("Pat"), QStringLiteral("pat@example.test"), PortalRole::Parent).id;
    EXPECT_TRUE(runSync(rewardableStudentsProvider().future()).isEmpty()) << "no children yet";
    exec(QStringLiteral("insert into parent_child_links (parent_id, child_id) values ('%1', '%2')").arg(parent, kid));
    // The provider was already read while empty; invalidating it makes the next future() show the
    // link inserted just above.
    rewardableStudentsProvider().invalidate();
    EXPECT_EQ(idsOf(runSync(rewardableStudentsProvider().future())), QStringList{kid});

    runSync(xpRepositoryProvider().award(8, parent, QStringLiteral("Being Patient"), {kid}));
    EXPECT_EQ(xpOf(kid), 8);
    // Other has no link to this parent, so the award must fail and leave Other at 0.
    EXPECT_THROW(runSync(xpRepositoryProvider().award(8, parent, QStringLiteral("Being Patient"), {other})),
                 BackendError);
    EXPECT_EQ(xpOf(other), 0);
    // Nobody may award in someone else's name.
    EXPECT_THROW(runSync(xpRepositoryProvider().award(8, kid, QStringLiteral("Being Patient"), {kid})), BackendError);
}

TEST_F(XpServer, LessonCompletionCountsOnceAndSelfAwardsKeepTheirAmounts)
{
    const QString me = student("Thandi");
    const StudentXpAwarder awarder;
    // The same lesson id is completed twice in a row, and the expected total of 10 shows that only
    // the first completion counts.
    runSync(awarder.awardLessonCompletion(QStringLiteral("beliefs")));
    runSync(awarder.awardLessonCompletion(QStringLiteral("beliefs")));
    EXPECT_EQ(xpOf(me), 10) << "the second completion of a lesson earns nothing";
    // The server total is not enough on its own: this polls until the signed-in profile held by
    // currentProfileProvider also shows 10.
    ASSERT_TRUE(waitUntil([] {
        const auto &state = currentProfileProvider().value();
        return state.hasData() && state.data() && state.data()->xpTotal == 10;
    })) << "the profile is read again after the award";

    // A self-award pays for reasons the student has written, each once.
    const QString belief = scalar(
        QStringLiteral("insert into beliefs (student_id, title) values ('%1', 'I can learn') returning id").arg(me));
    exec(QStringLiteral("insert into belief_reasons (belief_id, type, body) values ('%1', 'past_experience', 'a'),"
                        " ('%1', 'affirmation', 'b'), ('%1', 'expectation', 'c')")
             .arg(belief));
    // The first self-award for these three reasons takes the total from 10 to 19.
    runSync(awarder.awardSelfXp(9, QString::fromLatin1(kBeliefReasonAdded), me));
    EXPECT_EQ(xpOf(me), 19);
    runSync(awarder.awardSelfXp(9, QString::fromLatin1(kBeliefReasonAdded), me));
    EXPECT_EQ(xpOf(me), 19) << "the same reasons are not paid twice";
    // With the same category, 12 is refused; a teacher category such as Neat Work is refused for a
    // self-award even at 3.
    EXPECT_THROW(runSync(awarder.awardSelfXp(12, QString::fromLatin1(kBeliefReasonAdded), me)), BackendError);
    EXPECT_THROW(runSync(awarder.awardSelfXp(3, QStringLiteral("Neat Work"), me)), BackendError);
    EXPECT_EQ(xpOf(me), 19);
}

// The table sets the rule: after trimming, 1 to 100 inclusive, with a leading + and leading zeros
// allowed. Zero, negatives, decimals, exponents and inner spaces are NotAnAmount. Anything above
// 100, even beyond int range, is TooMuch. Whenever a problem is reported, the amount is 0.
TEST(RewardRules, CustomAmountIsAWholeNumberFromOneToTheAwardLimit)
{
    using P = CustomXp::Problem;
    const struct {
        const char *text;
        CustomXp read;
    } cases[] = {{"5", {5, P::None}},
                 {" 42 ", {42, P::None}},
                 {"+7", {7, P::None}},
                 {"007", {7, P::None}},
                 {"1", {1, P::None}},
                 {"100", {100, P::None}},
                 {"101", {0, P::TooMuch}},
                 {" 250 ", {0, P::TooMuch}},
                 {"100000", {0, P::TooMuch}},
                 {"99999999999999999999", {0, P::TooMuch}},
                 {"0", {0, P::NotAnAmount}},
                 {"000", {0, P::NotAnAmount}},
                 {"-3", {0, P::NotAnAmount}},
                 {"-250", {0, P::NotAnAmount}},
                 {"abc", {0, P::NotAnAmount}},
                 {"", {0, P::NotAnAmount}},
                 {"   ", {0, P::NotAnAmount}},
                 {"2.5", {0, P::NotAnAmount}},
                 {"1e3", {0, P::NotAnAmount}},
                 {"5 0", {0, P::NotAnAmount}}};
    for (const auto &c : cases) {
        const CustomXp read = readCustomXp(QString::fromLatin1(c.text));
        EXPECT_EQ(read.problem, c.read.problem) << c.text;
        EXPECT_EQ(read.amount, c.read.amount) << c.text;
    }
    // A blank reason falls back to the given default; any other reason is trimmed.
    EXPECT_EQ(customRewardReason(QStringLiteral("   "), QStringLiteral("Custom reward")), QStringLiteral("Custom reward"));
    EXPECT_EQ(customRewardReason(QStringLiteral(" Tidy desk "), QStringLiteral("Custom reward")),
              QStringLiteral("Tidy desk"));
}

} // namespace
