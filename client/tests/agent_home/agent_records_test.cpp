/*
 * Unit tests for the agent commission ledger, leaderboard and settings data. They parse sample
 * JSON rows with fromJson, group ledger rows by month and format their totals, and check the sales
 * wording and rank colours. They also confirm that every supported language table fills every text
 * the screens read. No widget or backend is involved; each test builds its input inline, mostly
 * through the json helper.
 */
#include "features/agent/commission/CommissionMonthGroup.h"
#include "features/agent/commission/CommissionRow.h"
#include "features/agent/commission/content/CommissionLedgerContent.h"
#include "features/agent/leaderboard/LeaderboardEntry.h"
#include "features/agent/leaderboard/content/AgentLeaderboardContent.h"
#include "features/agent/settings/content/AgentSettingsContent.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// Parses inline JSON text into an object. Text that fails to parse, or isn't an object, yields an
// empty QJsonObject, so a typo in a literal shows up as missing fields rather than as an
// exception.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

TEST(CommissionRow, ReadsEveryColumnAndDefaultsTheMissingOnes)
{
    // A full row: the commission amount arrives as a string and must still read as 13.5, and the
    // nested subscriber object supplies the name.
    const CommissionRow full = CommissionRow::fromJson(
        json(R"({"id":"r1","period_month":"2025-03-01","gross_amount":130,"commission_amount":"13.50",)"
             R"("is_sub_agent_bonus":true,"paid_at":"2025-04-02T09:30:00+00:00","subscriber":{"display_name":"Lebo"}})"));
    EXPECT_EQ(full.subscriberName, QStringLiteral("Lebo"));
    EXPECT_EQ(full.periodMonth, QDate(2025, 3, 1));
    EXPECT_DOUBLE_EQ(full.grossAmount, 130.0);
    EXPECT_DOUBLE_EQ(full.commissionAmount, 13.5);
    EXPECT_TRUE(full.isSubAgentBonus);
    ASSERT_TRUE(full.paidAt.has_value());
    // paid_at carries a +00:00 offset, so it is compared after conversion to UTC; this keeps the
    // check independent of the machine's time zone.
    EXPECT_EQ(full.paidAt->toUTC(), QDateTime(QDate(2025, 4, 2), QTime(9, 30), Qt::UTC));

    // The subscriber and paid_at are JSON null and the amounts are absent, so the name falls back
    // to a fixed word, the flag to false and the amount to zero, and paidAt stays empty.
    const CommissionRow bare =
        CommissionRow::fromJson(json(R"({"id":"r2","period_month":"2025-02-01","subscriber":null,"paid_at":null})"));
    EXPECT_EQ(bare.subscriberName, QStringLiteral("Subscriber")) << "the subscriber's profile is gone";
    EXPECT_FALSE(bare.isSubAgentBonus);
    EXPECT_FALSE(bare.paidAt.has_value());
    EXPECT_DOUBLE_EQ(bare.commissionAmount, 0.0);

    // A row without an id is rejected with std::invalid_argument instead of being defaulted.
    EXPECT_THROW(CommissionRow::fromJson(json(R"({"period_month":"2025-02-01"})")), std::invalid_argument);
}

TEST(CommissionRow, MonthsGroupInTheOrderOfTheirFirstRowWithTheirTotals)
{
    // Builds a row with only the fields grouping reads; the day is the 1st because period_month
    // holds a month start.
    const auto row = [](int year, int month, double commission, const char *name) {
        CommissionRow r;
        r.periodMonth = QDate(year, month, 1);
        r.commissionAmount = commission;
        r.subscriberName = QString::fromLatin1(name);
        return r;
    };
    // The rows come newest first, and the expected groups follow the order in which each month
    // first appears.
    const QList<CommissionRow> rows{row(2025, 3, 1.30, "a"), row(2025, 3, 0.60, "b"), row(2025, 2, 13.00, "c"),
                                    row(2024, 12, 0.10, "d")};
    const QList<CommissionMonthGroup> groups = groupCommissionByMonth(rows);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].key, QStringLiteral("March 2025"));
    // March's total is 1.30 + 0.60 = 1.90, formatted with a dollar sign and two decimals.
    EXPECT_EQ(formatDollars(groups[0].total), QStringLiteral("$1.90"));
    ASSERT_EQ(groups[0].rows.size(), 2);
    EXPECT_EQ(groups[0].rows[0].subscriberName, QStringLiteral("a"));
    EXPECT_EQ(groups[0].rows[1].subscriberName, QStringLiteral("b"));
    EXPECT_EQ(groups[1].key, QStringLiteral("February 2025"));
    EXPECT_EQ(groups[2].key, QStringLiteral("December 2024"));
    // An empty input list gives no groups.
    EXPECT_TRUE(groupCommissionByMonth({}).isEmpty());
    EXPECT_EQ(formatDollars(0), QStringLiteral("$0.00"));
    // No thousands separator is added, so 1234.5 becomes $1234.50.
    EXPECT_EQ(formatDollars(1234.5), QStringLiteral("$1234.50"));
}

TEST(LeaderboardEntry, ReadsNumbersAsWholeNumbersAndNamesMissingAgents)
{
    const LeaderboardEntry entry =
        LeaderboardEntry::fromJson(json(R"({"agent_id":"a1","display_name":"Zanele","sales_count":7.9,"rank":2})"));
    EXPECT_EQ(entry.agentId, QStringLiteral("a1"));
    EXPECT_EQ(entry.displayName, QStringLiteral("Zanele"));
    EXPECT_EQ(entry.salesCount, 7);
    EXPECT_EQ(entry.rank, 2);
    // A row without display_name gets the fallback name Agent.
    EXPECT_EQ(LeaderboardEntry::fromJson(json(R"({"agent_id":"a2","sales_count":1,"rank":1})")).displayName,
              QStringLiteral("Agent"));
}

TEST(LeaderboardEntry, SalesWordsAndMedalColours)
{
    struct Case {
        int count;
        const char *label;
    };
    // Only a count of exactly 1 takes the singular word; zero takes the plural, like 2.
    for (const Case &c : {Case{0, "0 sales"}, Case{1, "1 sale"}, Case{2, "2 sales"}}) {
        EXPECT_EQ(salesLabel(c.count, QStringLiteral("sale"), QStringLiteral("sales")), QString::fromLatin1(c.label));
    }
    struct Medal {
        int rank;
        QRgb badge;
        QRgb text;
    };
    // Ranks 1 to 3 each get their own badge colour with white text, while ranks 4 and 17 share one
    // badge and text pair, standing for the ranks past 3.
    for (const Medal &m : {Medal{1, 0xFFFFD700, 0xFFFFFFFF}, Medal{2, 0xFFC0C0C0, 0xFFFFFFFF},
                           Medal{3, 0xFFCD7F32, 0xFFFFFFFF}, Medal{4, 0xFFE0F2FE, 0xFF0284C7},
                           Medal{17, 0xFFE0F2FE, 0xFF0284C7}}) {
        SCOPED_TRACE(m.rank);
        const RankColors colors = rankColors(m.rank);
        EXPECT_EQ(colors.badge.rgba(), m.badge);
        EXPECT_EQ(colors.text.rgba(), m.text);
        // The sales figure takes the badge colour for the top three ranks and the shared text
        // colour otherwise.
        EXPECT_EQ(colors.salesText.rgba(), m.rank <= 3 ? m.badge : 0xFF0284C7);
    }
}

TEST(AgentRecords, EveryLanguageHasEveryText)
{
    for (const char *code : {"en", "es", "af", "zu", "st"}) {
        SCOPED_TRACE(code);
        const QString language = QString::fromLatin1(code);
        const CommissionLedgerContent &ledger = commissionLedgerContent().at(language);
        for (const QString &text : {ledger.title, ledger.empty, ledger.loadFailed, ledger.bonusPrefix,
                                    ledger.grossPrefix, ledger.paid, ledger.pending}) {
            // trimmed() makes a text of only spaces count as missing.
            EXPECT_FALSE(text.trimmed().isEmpty());
        }
        const AgentLeaderboardContent &board = agentLeaderboardContent().at(language);
        for (const QString &text : {board.title, board.empty, board.loadFailed, board.youSuffix, board.sale, board.sales}) {
            EXPECT_FALSE(text.trimmed().isEmpty());
        }
        const AgentSettingsContent &settings = agentSettingsContent().at(language);
        for (const QString &text :
             {settings.title, settings.accountGroup, settings.language, settings.manageAccount,
              settings.manageAccountSubtitle, settings.contractSigned, settings.contractUnsigned,
              settings.contractSignedSubtitle, settings.contractUnsignedSubtitle, settings.upgradePlan,
              settings.changePassword, settings.support, settings.faqs, settings.suggestions, settings.deleteAccount,
              settings.logOut}) {
            EXPECT_FALSE(text.trimmed().isEmpty());
        }
        // Every language except English must differ from English in one text per table, which
        // catches a table copied from English without translation.
        if (language != QStringLiteral("en")) {
            EXPECT_NE(ledger.empty, commissionLedgerContent().at(QStringLiteral("en")).empty);
            EXPECT_NE(board.empty, agentLeaderboardContent().at(QStringLiteral("en")).empty);
            EXPECT_NE(settings.contractUnsigned, agentSettingsContent().at(QStringLiteral("en")).contractUnsigned);
        }
    }
}
