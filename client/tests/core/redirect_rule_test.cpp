// The redirect rule, case by case.
#include "core/router/RedirectRule.h"

#include "CoroSync.h"

#include <QJsonDocument>
#include <QStringList>

#include <gtest/gtest.h>

using namespace lumivra;

namespace {

// The default World is signed out, with the test-run flag off and no rows.
struct World {
    bool testRunFlag = false;
    const char *userId = nullptr;  // nullptr: signed out
    const char *profile = nullptr; // row JSON; nullptr: no row; "fail": the read fails
    const char *agent = nullptr;   // same for "agents"
};

// Implements RedirectBackend from a World and logs each read as table:userId, so the cases can
// count reads and check which user was asked for.
class ScriptedBackend final : public RedirectBackend {
public:
    explicit ScriptedBackend(const World &world) : m_world(world) {}
    QStringList reads;

    bool testRunActive() const override { return m_world.testRunFlag; }
    std::optional<QString> signedInUserId() const override
    {
        return m_world.userId ? std::optional<QString>(QString::fromLatin1(m_world.userId)) : std::nullopt;
    }
    QCoro::Task<std::optional<QJsonObject>> readProfile(QString userId) override
    {
        reads << QStringLiteral("profiles:") + userId;
        co_return answer(m_world.profile);
    }
    QCoro::Task<std::optional<QJsonObject>> readAgentGate(QString userId) override
    {
        reads << QStringLiteral("agents:") + userId;
        co_return answer(m_world.agent);
    }

private:
    // No text means no row; fail throws inside the coroutine, so the error reaches the rule when
    // it awaits the read; any other text is parsed as the row.
    static std::optional<QJsonObject> answer(const char *json)
    {
        if (json == nullptr) {
            return std::nullopt;
        }
        if (QByteArray(json) == "fail") {
            throw std::runtime_error("offline");
        }
        return QJsonDocument::fromJson(json).object();
    }
    World m_world;
};

constexpr const char *Teacher = R"({"id":"u","role":"teacher"})";
constexpr const char *Student = R"({"id":"u","role":"student"})";
constexpr const char *MustReset = R"({"id":"u","role":"student","must_reset_password":true})";
// Agent is gold so the gate can apply; PlatinumAgent shows that platinum skips the agents read.
constexpr const char *Agent = R"({"id":"u","role":"agent","tier":"gold"})";
constexpr const char *PlatinumAgent = R"({"id":"u","role":"agent","tier":"platinum"})";
// Capitalised, so the role does not match a stored name exactly.
constexpr const char *BadRole = R"({"id":"u","role":"Teacher"})";
// Gate rows for the agents read: required with tax open, required with tax submitted, and not
// required.
constexpr const char *GateOpenTax = R"({"onboarding_gate_required":true,"onboarding_tax_submitted":false})";
constexpr const char *GateTaxDone = R"({"onboarding_gate_required":true,"onboarding_tax_submitted":true})";
constexpr const char *NoGate = R"({"onboarding_gate_required":false,"onboarding_tax_submitted":false})";

struct Case {
    const char *name;
    World world;
    const char *location;
    const char *expected; // nullptr: stay
    int reads;            // backend reads made
};

// Signed out: public pages stay, portals and /reset-required go to /, no reads. A testRun=true
// query or the test-run flag stays without reads. Signed in: one profile read; public pages lead
// to the role's portal, other roles' paths are unguarded, and a pending reset sends every other
// page to /reset-required. No row sends portals and /coaching to /login; a failed or unreadable
// read stays. Gated /agent paths make a second read: tax open leads to /agent/account, tax done to
// /upgrade-plan; settings, account, demo and contract are exempt, platinum is never gated, and the
// gate follows the path.
const Case Cases[] = {
    {"signed out, landing page", {}, "/", nullptr, 0},
    {"signed out, public sign-up", {}, "/signup?role=parent", nullptr, 0},
    {"signed out, forgot password", {}, "/forgot-password", nullptr, 0},
    {"signed out, coaching is open", {}, "/coaching", nullptr, 0},
    {"signed out, a portal", {}, "/teacher", "/", 0},
    {"signed out, reset screen", {}, "/reset-required", "/", 0},
    {"test-run query, signed out", {}, "/teacher?testRun=true", nullptr, 0},
    {"test-run query, signed in", {false, "u", Student}, "/teacher?testRun=true", nullptr, 0},
    {"test-run query other than true", {}, "/teacher?testRun=yes", "/", 0},
    {"test-run flag on", {true, nullptr, nullptr}, "/student/settings", nullptr, 0},
    {"teacher on login", {false, "u", Teacher}, "/login", "/teacher", 1},
    {"teacher on landing page", {false, "u", Teacher}, "/", "/teacher", 1},
    {"teacher inside the portal", {false, "u", Teacher}, "/teacher/class/42?name=A", nullptr, 1},
    {"another role's paths are not guarded", {false, "u", Student}, "/admin", nullptr, 1},
    {"teacher on the reset screen", {false, "u", Teacher}, "/reset-required", "/teacher", 1},
    {"must reset, a portal", {false, "u", MustReset}, "/student", "/reset-required", 1},
    {"must reset, a public page", {false, "u", MustReset}, "/login", "/reset-required", 1},
    {"must reset, the reset screen", {false, "u", MustReset}, "/reset-required", nullptr, 1},
    {"no profile row, a portal", {false, "u", nullptr}, "/student", "/login", 1},
    {"no profile row, sign-up", {false, "u", nullptr}, "/signup", nullptr, 1},
    {"no profile row, login", {false, "u", nullptr}, "/login", nullptr, 1},
    {"no profile row, the agreement", {false, "u", nullptr}, "/agent/contract", nullptr, 1},
    {"no profile row, coaching", {false, "u", nullptr}, "/coaching", "/login", 1},
    {"profile read fails", {false, "u", "fail"}, "/teacher", nullptr, 1},
    {"unreadable role counts as a failed read", {false, "u", BadRole}, "/login", nullptr, 1},
    {"gated agent, tax not submitted", {false, "u", Agent, GateOpenTax}, "/agent/leaderboard", "/agent/account", 2},
    {"gated agent, tax submitted", {false, "u", Agent, GateTaxDone}, "/agent/leaderboard", "/upgrade-plan", 2},
    {"gated agent, portal home", {false, "u", Agent, GateOpenTax}, "/agent", "/agent/account", 2},
    {"gated agent, settings stay", {false, "u", Agent, GateOpenTax}, "/agent/settings", nullptr, 1},
    {"gated agent, settings stay (tax done)", {false, "u", Agent, GateTaxDone}, "/agent/settings", nullptr, 1},
    {"gated agent, account stays", {false, "u", Agent, GateOpenTax}, "/agent/account", nullptr, 1},
    {"gated agent, demo stays", {false, "u", Agent, GateOpenTax}, "/agent/demo", nullptr, 1},
    {"gated agent, contract stays", {false, "u", Agent, GateOpenTax}, "/agent/contract", nullptr, 1},
    {"platinum agent is never gated", {false, "u", PlatinumAgent, GateOpenTax}, "/agent/leaderboard", nullptr, 1},
    {"agent without an agents row", {false, "u", Agent, nullptr}, "/agent/commission", nullptr, 2},
    {"agent whose gate is off", {false, "u", Agent, NoGate}, "/agent/commission", nullptr, 2},
    {"agents read fails", {false, "u", Agent, "fail"}, "/agent/commission", nullptr, 2},
    {"a school agency opens the ledger", {false, "u", R"({"id":"u","role":"school"})", nullptr}, "/agent/commission",
     nullptr, 2},
    {"gate applies to the path, not the role", {false, "u", Teacher, GateOpenTax}, "/agent/resources", "/agent/account",
     2},
};

TEST(RedirectRule, DecidesEveryCase)
{
    for (const Case &c : Cases) {
        ScriptedBackend backend(c.world);
        // runSync drives the coroutine to completion; an empty optional means stay where you are.
        const auto target = runSync(evaluateRedirect(QString::fromLatin1(c.location), backend));
        if (c.expected == nullptr) {
            EXPECT_FALSE(target.has_value()) << c.name << " went to " << target.value_or(QString()).toStdString();
        } else {
            // value_or prints (stay) when a redirect was expected but none came.
            EXPECT_EQ(target.value_or(QStringLiteral("(stay)")), QString::fromLatin1(c.expected)) << c.name;
        }
        // Pins the number of reads, so the rule may not read more than a case needs, and each read
        // must be for the signed-in user u.
        EXPECT_EQ(backend.reads.size(), c.reads) << c.name << ": " << backend.reads.join(QLatin1Char(' ')).toStdString();
        for (const QString &read : backend.reads) {
            EXPECT_TRUE(read.endsWith(QStringLiteral(":u"))) << c.name;
        }
    }
}

} // namespace
