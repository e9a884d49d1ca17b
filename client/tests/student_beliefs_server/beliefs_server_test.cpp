// The beliefs list the student home counts, read from a real server as the
// signed-in student. Skipped while the server has no beliefs table.
#include "auth/Jwt.h"
#include "core/auth/AuthProviders.h"
#include "core/supabase/Supabase.h"
#include "features/student/beliefs/data/BeliefsProviders.h"
#include "features/student/beliefs/data/BeliefsRepository.h"
#include "support/ClientFixture.h"
#include "support/TestServer.h"

#include "CoroSync.h"

#include <QTest>

using namespace lumivra;
using namespace lumivra::testing;

namespace {

// Each test runs against a real server with two signed-up students. `otherId` owns rows used to
// show isolation, and `studentId` is the one left signed in.
class BeliefsServer : public ClientFixture {
protected:
    TestServer server;
    QString otherId;
    QString studentId;

    void SetUp() override
    {
        ClientFixture::SetUp();
        // `to_regclass` gives null when the table is absent, and `coalesce` turns that into an
        // empty string, so an empty result means no beliefs table and the test is skipped.
        if (server.database().scalar("select coalesce(to_regclass('public.beliefs')::text, '')").isEmpty()) {
            GTEST_SKIP() << "the server has no beliefs table yet";
        }
        // The client connects with an anonymous key signed by the server's own JWT secret, so it
        // holds no user session until `signUp`.
        connectTo(server.url(QString()), QString::fromLatin1(auth::Jwt::anonKey(server.app().config().jwtSecret)));
        // The order matters: sign up the other student, sign out, then sign up the student, so the
        // session that remains belongs to `studentId`.
        otherId = signUp("other@example.com", "OTHER234");
        runSync(authRepositoryProvider().signOut());
        studentId = signUp("thandi@example.com", "THANDI23");
    }

    // Creates the account, which signs it in, reads that user's id from the provider, and inserts
    // its student profile row directly in the database.
    QString signUp(const char *email, const char *code)
    {
        runSync(authRepositoryProvider().createAuthAccount(QString::fromLatin1(email), QStringLiteral("secret-pass-1")));
        const QString id = *currentUserIdProvider().value();
        sql(QStringLiteral("insert into public.profiles (id, role, display_name, unique_code) values ('%1', 'student', "
                           "'S', '%2')")
                .arg(id, QString::fromLatin1(code)));
        return id;
    }

    // Runs the statement on the server's database directly, outside the client's signed-in
    // session.
    void sql(const QString &statement) { server.database().exec(statement.toUtf8()); }

    // Takes an explicit `created_at` so tests control the newest-first order. It returns the
    // generated id, then adds `reasons` affirmation rows whose bodies are "because 0", "because 1"
    // and so on.
    QString addBelief(const QString &owner, const char *title, const char *createdAt, int reasons)
    {
        const QString id = server.database().scalar(
            QStringLiteral("insert into public.beliefs (student_id, title, created_at) values ('%1', '%2', '%3') "
                           "returning id")
                .arg(owner, QString::fromLatin1(title), QString::fromLatin1(createdAt))
                .toUtf8());
        for (int i = 0; i < reasons; ++i) {
            sql(QStringLiteral("insert into public.belief_reasons (belief_id, type, body) values ('%1', "
                               "'affirmation', 'because %2')")
                    .arg(id)
                    .arg(i));
        }
        return id;
    }
};

} // namespace

// The student's older belief has 3 reasons and the newer one has none, while a third belief
// belongs to the other student. The list must hold only the two own beliefs, newest first, with
// counts 0 and 3.
TEST_F(BeliefsServer, TheStudentSeesOnlyOwnBeliefsNewestFirstWithTheirReasonCounts)
{
    addBelief(studentId, "I can do maths", "2026-10-01T08:00:00Z", 3);
    addBelief(studentId, "I am a reader", "2026-12-01T08:00:00Z", 0);
    addBelief(otherId, "Not mine", "2026-12-05T08:00:00Z", 1);

    const QList<Belief> beliefs = runSync(beliefsRepositoryProvider().listBeliefs(studentId));
    ASSERT_EQ(beliefs.size(), 2);
    EXPECT_EQ(beliefs[0].title, QStringLiteral("I am a reader"));
    EXPECT_EQ(beliefs[0].reasonCount, 0);
    EXPECT_EQ(beliefs[1].title, QStringLiteral("I can do maths"));
    EXPECT_EQ(beliefs[1].reasonCount, 3);

    // Asking for someone else's list gives nothing: the rows are the owner's alone.
    EXPECT_TRUE(runSync(beliefsRepositoryProvider().listBeliefs(otherId)).isEmpty());
}

// After sign-out the provider updates asynchronously, so the test waits until it holds data that
// is an empty list rather than checking at once.
TEST_F(BeliefsServer, TheHolderFollowsTheSignedInUser)
{
    addBelief(studentId, "I finish things", "2026-11-01T08:00:00Z", 2);
    EXPECT_EQ(runSync(beliefsProvider().future()).size(), 1);

    runSync(authRepositoryProvider().signOut());
    ASSERT_TRUE(waitUntil([] {
        const auto &value = beliefsProvider().value();
        return value.hasData() && value.data().isEmpty();
    })) << "nobody signed in: an empty list";
}

// Arguments run affirmation, expectation, past experience, then student and title. Blank, null and
// empty reasons still return a belief id but write no reason rows.
TEST_F(BeliefsServer, AddBeliefWritesOnlyNonBlankReasonsInTheirOrder)
{
    const BeliefsRepository &repo = beliefsRepositoryProvider();
    const QString bare = runSync(repo.addBelief(QStringLiteral("  "), QString(), QStringLiteral(""), studentId,
                                                QStringLiteral("I can sing")));
    EXPECT_FALSE(bare.isEmpty());
    EXPECT_TRUE(runSync(repo.listReasons(bare)).isEmpty()) << "a title alone writes no reason rows";

    const QString full = runSync(repo.addBelief(QStringLiteral(" I say I can "), QStringLiteral("I will pass"),
                                                QStringLiteral("I passed before"), studentId,
                                                QStringLiteral("I can do maths")));
    EXPECT_EQ(server.database().scalar(
                  QStringLiteral("select string_agg(type || '=' || body, ',' order by type) from "
                                 "belief_reasons where belief_id = '%1'")
                      .arg(full)
                      .toUtf8()),
              QStringLiteral("affirmation=I say I can,expectation=I will pass,past_experience=I passed before"))
        << "each reason under its own type, trimmed";
}

TEST_F(BeliefsServer, ReasonsAreAddedListedNewestFirstAndDeleted)
{
    const BeliefsRepository &repo = beliefsRepositoryProvider();
    const QString belief = addBelief(studentId, "I finish things", "2026-11-01T08:00:00Z", 0);
    runSync(repo.addReason(belief, QStringLiteral("I finished a puzzle"), QStringLiteral("past_experience")));
    // The short wait keeps the two reasons' creation times apart, so newest-first order has a
    // defined answer.
    QTest::qWait(5);
    runSync(repo.addReason(belief, QStringLiteral("I finished my book"), QStringLiteral("past_experience")));
    QList<BeliefReason> reasons = runSync(repo.listReasons(belief));
    ASSERT_EQ(reasons.size(), 2);
    EXPECT_EQ(reasons[0].body, QStringLiteral("I finished my book")) << "newest first";
    EXPECT_EQ(reasons[0].type, QStringLiteral("past_experience"));

    runSync(repo.deleteReason(reasons[0].id));
    reasons = runSync(repo.listReasons(belief));
    ASSERT_EQ(reasons.size(), 1);

    // Deleting the belief must also remove its one remaining reason, which is why the whole table
    // is counted and not just this belief's rows.
    runSync(repo.deleteBelief(belief));
    EXPECT_EQ(server.database().scalar("select count(*) from belief_reasons"), QStringLiteral("0"))
        << "the reasons go with their belief";
}

// While signed in as the student, adding a reason to the other student's belief throws and listing
// its reasons gives nothing.
TEST_F(BeliefsServer, AnotherStudentsBeliefIsOutOfReach)
{
    const BeliefsRepository &repo = beliefsRepositoryProvider();
    const QString theirs = addBelief(otherId, "Not mine", "2026-12-05T08:00:00Z", 1);
    EXPECT_ANY_THROW(runSync(repo.addReason(theirs, QStringLiteral("sneaky"), QStringLiteral("affirmation"))));
    EXPECT_TRUE(runSync(repo.listReasons(theirs)).isEmpty());
    // Deleting raises no error but must leave the row in place, which the count of 1 confirms.
    runSync(repo.deleteBelief(theirs)); // matches no row of the caller's
    EXPECT_EQ(server.database().scalar("select count(*) from beliefs where title = 'Not mine'"),
              QStringLiteral("1"));
}
