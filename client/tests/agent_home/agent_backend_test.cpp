// The agent's settings, commission ledger and leaderboard against a real server.
#include "auth/Jwt.h"
#include "core/auth/AuthProviders.h"
#include "features/agent/commission/CommissionLedgerProvider.h"
#include "features/agent/commission/CommissionLedgerScreen.h"
#include "features/agent/contract/SignedContractProvider.h"
#include "features/agent/leaderboard/AgentLeaderboardScreen.h"
#include "features/agent/leaderboard/LeaderboardProvider.h"
#include "features/agent/settings/AgentSettingsScreen.h"
#include "core/widgets/kit/RefreshableList.h"
#include "support/PortalHomeTesting.h"
#include "support/TestServer.h"

#include "CoroSync.h"

#include <QScrollBar>

#include <memory>

using namespace lumivra;
using namespace lumivra::testing;
using namespace lumivra::testing::portal_home_testing;

namespace {

// One row of a list as the user reads it: the texts of its labels in order.
QStringList labelTexts(QWidget *item)
{
    // Walks every descendant label, not only direct children, and keeps only non-empty texts, so
    // the expected lists below name just the words a row shows and skip blank labels.
    QStringList texts;
    for (QLabel *label : item->findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            texts.append(label->text());
        }
    }
    return texts;
}

QList<QWidget *> listItems(RefreshableList *list)
{
    QList<QWidget *> items;
    // A list that shows only a message has no column yet, so this yields no items rather than
    // dereferencing null.
    if (list->column() == nullptr) {
        return items;
    }
    // Direct children only: each heading or row counts as one item, and the labels nested inside a
    // row are not counted as extra rows.
    for (QWidget *child : list->column()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        items.append(child);
    }
    return items;
}

QString messageOf(RefreshableList *list)
{
    // An empty result means the list has no message label or no text yet; the tests poll on this
    // to know the first load has finished.
    auto *label = list->findChild<QLabel *>(QStringLiteral("listMessage"));
    return label != nullptr ? label->text() : QString();
}

// Drags the list down from its top, as a user pulling to refresh.
void pullDown(RefreshableList *list)
{
    // Presses 10 pixels below the viewport's top, drags 120 pixels down and releases there, which
    // is a downward drag starting at the top of the list.
    QWidget *viewport = list->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QTest::mouseMove(viewport, QPoint(100, 130));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 130));
}

// Each test gets its own TestServer, with a signed-in user who has an agent profile at the
// platinum tier and a matching agents row.
class AgentBackendTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        server = std::make_unique<TestServer>();
        // to_regclass gives null for a table that does not exist, and coalesce turns that into an
        // empty text, so an empty scalar means the ledger table is missing and the whole test is
        // skipped.
        if (server->database().scalar("select coalesce(to_regclass('public.commission_ledger')::text, '')").isEmpty()) {
            GTEST_SKIP() << "the server has no agent tables yet";
        }
        connectTo(server->url(QString()), QString::fromLatin1(auth::Jwt::anonKey(server->app().config().jwtSecret)));
        runSync(authRepositoryProvider().createAuthAccount(QStringLiteral("ana@example.com"),
                                                           QStringLiteral("secret-pass-1")));
        // Read straight after the account is created, so the provider must already hold the new
        // user's id at this point; the dereference assumes a value is present.
        me = *currentUserIdProvider().value();
        // Both statements use %1, so a single arg(me) fills the profile id and the agents id.
        sql(QStringLiteral("insert into public.profiles (id, role, display_name, tier) values ('%1', 'agent', 'Ana', "
                           "'platinum'); insert into public.agents (id) values ('%1')")
                .arg(me));
    }
    void TearDown() override
    {
        closeTopLevels();
        ClientFixture::TearDown();
        // The server is released last, after the windows and the client fixture have been torn
        // down.
        server.reset();
    }

    void sql(const QString &statement) const { server->database().exec(statement.toUtf8()); }
    // A user with a profile of `role` (and an agent record for agents); returns the id.
    QString addPerson(const QString &name, const QString &role) const
    {
        // The email is the lower-cased name and the password is a placeholder; the database
        // generates the id and returns it as text. Names are spliced into SQL as text, so they
        // must not contain a single quote.
        const QString id = server->database().scalar(
            QStringLiteral("insert into auth.users (email, encrypted_password) values ('%1@example.com', 'x') "
                           "returning id::text")
                .arg(name.toLower())
                .toUtf8());
        sql(QStringLiteral("insert into public.profiles (id, role, display_name) values ('%1', '%2', '%3')")
                .arg(id, role, name));
        if (role == QStringLiteral("agent")) {
            sql(QStringLiteral("insert into public.agents (id) values ('%1')").arg(id));
        }
        return id;
    }
    // `subscriber` and `paidAt` are SQL expressions ("null" for none).
    void addCommission(const QString &agent, const QString &subscriber, const QString &month, double gross,
                       double commission, bool bonus, const QString &paidAt) const
    {
        // Only the agent id is quoted here. subscriber, month and paidAt go in raw as SQL
        // expressions, which is why callers pass quoted(id), thisMonth() or null. Chained arg
        // calls fill the lowest remaining marker: the first call fills %1 to %3, and the following
        // calls fill %4, %5, then %6 and %7. A commission of 6.5 is written as 6.5.
        sql(QStringLiteral("insert into public.commission_ledger (agent_id, subscriber_id, period_month, gross_amount, "
                           "commission_amount, is_sub_agent_bonus, paid_at) values ('%1', %2, %3, %4, %5, %6, %7)")
                .arg(agent, subscriber, month)
                .arg(gross)
                .arg(commission)
                .arg(bonus ? QStringLiteral("true") : QStringLiteral("false"), paidAt));
    }
    // Makes an SQL string literal from an id, so abc becomes 'abc'.
    static QString quoted(const QString &id) { return QLatin1Char('\'') + id + QLatin1Char('\''); }
    // An SQL expression for the first day of the current month, so rows count toward "this month"
    // whatever the date of the run.
    static QString thisMonth() { return QStringLiteral("date_trunc('month', now())::date"); }

    std::unique_ptr<TestServer> server;
    QString me;
};

} // namespace

// The screen loads once when shown and does not reload on its own, so rows added afterwards only
// appear after the pull. March totals 13 + 6.50 = 19.50. Other's 99 belongs to another agent and
// is left out. Months come newest first. A paid_at value reads as Paid and null reads as Pending.
// A row with no subscriber falls back to the word Subscriber.
TEST_F(AgentBackendTest, TheLedgerShowsItsEmptyStateThenMonthsWithTotalsAfterAPull)
{
    CommissionLedgerScreen screen;
    screen.resize(800, 900);
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return !messageOf(screen.list()).isEmpty(); }, 10000));
    EXPECT_EQ(messageOf(screen.list()), QStringLiteral("No commission earned yet."));

    const QString lebo = addPerson(QStringLiteral("Lebo"), QStringLiteral("student"));
    const QString gone = addPerson(QStringLiteral("Gone"), QStringLiteral("parent"));
    addCommission(me, quoted(lebo), QStringLiteral("'2025-03-01'"), 130, 13, false, QStringLiteral("now()"));
    addCommission(me, quoted(gone), QStringLiteral("'2025-03-01'"), 60, 6.5, false, QStringLiteral("null"));
    addCommission(me, QStringLiteral("null"), QStringLiteral("'2025-02-01'"), 10, 0.25, true, QStringLiteral("null"));
    const QString other = addPerson(QStringLiteral("Other"), QStringLiteral("agent"));
    addCommission(other, quoted(lebo), QStringLiteral("'2025-03-01'"), 999, 99, false, QStringLiteral("null"));
    sql(QStringLiteral("delete from public.profiles where id = '%1'").arg(gone)); // subscriber_id is set null

    pullDown(screen.list());
    // The pull starts an asynchronous reload, so the test waits for the column to exist before
    // reading rows.
    ASSERT_TRUE(waitUntil([&] { return screen.list()->column() != nullptr; }, 10000));
    const QList<QWidget *> items = listItems(screen.list());
    ASSERT_EQ(items.size(), 5) << "two headings and three rows; another agent's row stays out";
    EXPECT_EQ(labelTexts(items[0]), (QStringList{"March 2025", "$19.50"}));
    EXPECT_EQ(labelTexts(items[1]), (QStringList{"Lebo", "Gross $130.00", "$13.00", "Paid"}));
    EXPECT_EQ(labelTexts(items[2]), (QStringList{"Subscriber", "Gross $60.00", "$6.50", "Pending"}));
    EXPECT_EQ(labelTexts(items[3]), (QStringList{"February 2025", "$0.25"}));
    EXPECT_EQ(labelTexts(items[4]), (QStringList{"Subscriber", "Sub-agent bonus · gross $10.00", "$0.25", "Pending"}));
    EXPECT_EQ(items[4]->findChild<QLabel *>(QStringLiteral("ledgerRowIcon"))->property("iconName").toString(),
              QStringLiteral("account_tree"));
    EXPECT_EQ(items[1]->findChild<QLabel *>(QStringLiteral("ledgerRowIcon"))->property("iconName").toString(),
              QStringLiteral("person"));
}

TEST_F(AgentBackendTest, ALedgerThatCannotBeReadSaysWhy)
{
    // With select revoked from the signed-in role, the first load fails. The message must carry
    // the fixed prefix and also some error text after it, which the length check confirms.
    sql(QStringLiteral("revoke select on public.commission_ledger from authenticated"));
    CommissionLedgerScreen screen;
    ASSERT_TRUE(waitUntil([&] { return !messageOf(screen.list()).isEmpty(); }, 10000));
    const QString message = messageOf(screen.list());
    EXPECT_TRUE(message.startsWith(QStringLiteral("Could not load commission: "))) << message.toStdString();
    EXPECT_GT(message.size(), QStringLiteral("Could not load commission: ").size());
}

// Thabo's only sale is dated the month before, so three agents rank. Ana and Zanele tie on two
// sales each and both get #1. Pieter then gets #3, not #2. Only the signed-in user's row is marked
// ownEntry and gets the (You) suffix. Rank 3 has its own badge color, distinct from the gold
// shared by the two first places.
TEST_F(AgentBackendTest, TheLeaderboardRanksAgentsAndMarksTheUsersOwnRow)
{
    AgentLeaderboardScreen screen;
    ASSERT_TRUE(waitUntil([&] { return !messageOf(screen.list()).isEmpty(); }, 10000));
    EXPECT_EQ(messageOf(screen.list()), QStringLiteral("No agents yet this month."));

    const QString zanele = addPerson(QStringLiteral("Zanele"), QStringLiteral("agent"));
    const QString pieter = addPerson(QStringLiteral("Pieter"), QStringLiteral("agent"));
    const QString thabo = addPerson(QStringLiteral("Thabo"), QStringLiteral("agent"));
    QStringList subscribers;
    for (const char *name : {"S1", "S2", "S3"}) {
        subscribers.append(addPerson(QString::fromLatin1(name), QStringLiteral("student")));
    }
    // Zanele and Ana 2 sales each (tied first), Pieter 1, Thabo 1 last month only.
    for (int i = 0; i < 2; ++i) {
        addCommission(zanele, quoted(subscribers[i]), thisMonth(), 10, 1, false, QStringLiteral("null"));
        addCommission(me, quoted(subscribers[i + 1]), thisMonth(), 10, 1, false, QStringLiteral("null"));
    }
    addCommission(pieter, quoted(subscribers[0]), thisMonth(), 10, 1, false, QStringLiteral("null"));
    addCommission(thabo, quoted(subscribers[0]), QStringLiteral("(%1 - interval '1 month')::date").arg(thisMonth()), 10,
                  1, false, QStringLiteral("null"));

    // Reloads through the screen directly, with no pull gesture.
    screen.refresh();
    ASSERT_TRUE(waitUntil([&] { return screen.list()->column() != nullptr; }, 10000));
    const QList<QWidget *> items = listItems(screen.list());
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(labelTexts(items[0]), (QStringList{"#1", "Ana (You)", "2 sales"}));
    EXPECT_EQ(labelTexts(items[1]), (QStringList{"#1", "Zanele", "2 sales"}));
    EXPECT_EQ(labelTexts(items[2]), (QStringList{"#3", "Pieter", "1 sale"}));
    EXPECT_TRUE(items[0]->property("ownEntry").toBool());
    EXPECT_FALSE(items[1]->property("ownEntry").toBool());
    for (int i : {0, 1}) {
        EXPECT_EQ(items[i]->findChild<QLabel *>(QStringLiteral("leaderboardBadge"))->property("badgeColor").toString(),
                  QStringLiteral("#ffd700"))
            << "both first places are gold";
    }
    EXPECT_EQ(items[2]->findChild<QLabel *>(QStringLiteral("leaderboardBadge"))->property("badgeColor").toString(),
              QStringLiteral("#cd7f32"));
}

TEST_F(AgentBackendTest, TheContractRowFollowsTheSignedAgreement)
{
    {
        // Scoped so this screen is destroyed before the second one is built.
        AgentSettingsScreen screen;
        ASSERT_TRUE(waitUntil([] { return hasSignedAgentContractProvider().value().hasData(); }, 10000));
        EXPECT_FALSE(screen.showsSignedContract());
        EXPECT_TRUE(showsText(screen.contractRow(), QStringLiteral("Sign referral agreement")));
        EXPECT_TRUE(showsText(screen.contractRow(), QStringLiteral("Required to earn commission")));
    }
    sql(QStringLiteral("insert into public.signed_contracts (signer_id, contract_type, legal_name, email, "
                       "signature_text) values ('%1', 'agent_referral', 'Ana', 'ana@example.com', 'Ana')")
            .arg(me));
    AgentSettingsScreen screen;
    // Without invalidating, the provider would keep its earlier "not signed" value and the new
    // screen would still offer the agreement to sign.
    hasSignedAgentContractProvider().invalidate();
    ASSERT_TRUE(waitUntil([&] { return screen.showsSignedContract(); }, 10000));
    EXPECT_TRUE(showsText(screen.contractRow(), QStringLiteral("Referral agreement (signed)")));
    EXPECT_TRUE(showsText(screen.contractRow(), QStringLiteral("View or re-sign your contract")));
    // Test-run mode is switched on only after the backend reads and just before navigating, so the
    // click can settle on the contract route.
    testRunActiveProvider().activate();
    click(screen.contractRow());
    EXPECT_TRUE(settledOn(QStringLiteral("/agent/contract")));
}
