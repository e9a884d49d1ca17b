/*
 * Decides whether a navigation must go elsewhere by checking, in a fixed order, the test run,
 * sign-in, the profile, a forced password reset, public pages while signed in, and then the agent
 * onboarding gate. The fixed answers "/", "/login", "/reset-required", "/agent/account" and
 * "/upgrade-plan" each pass this rule unchanged when evaluated next, so a redirect to one of them
 * settles after one step.
 */
#include "core/router/RedirectRule.h"

#include "core/auth/Profile.h"
#include "core/router/AppRoutes.h"
#include "core/router/RouteMatch.h"

namespace lumivra {

namespace {

const QString ResetRequired = QStringLiteral("/reset-required");

// The agent pages reachable before onboarding; "/agent/account" has to be here, or the gate would
// redirect to itself.
bool isUngatedAgentPath(const QString &path)
{
    static const QStringList open{QStringLiteral("/agent/demo"), QStringLiteral("/agent/settings"),
                                  QStringLiteral("/agent/account"), QStringLiteral("/agent/contract")};
    return open.contains(path);
}

// A missing key or a non-boolean value reads as false.
bool isTrue(const QJsonObject &row, const char *key) { return row.value(QLatin1String(key)).toBool(false); }

} // namespace

QCoro::Task<std::optional<QString>> evaluateRedirect(QString location, RedirectBackend &backend)
{
    const QString path = locationPath(location);
    const bool isPublic = publicPaths().contains(path);

    // Only the exact text "true" counts, and the first value wins if testRun repeats.
    if (locationQuery(location).value(QStringLiteral("testRun")) == QLatin1String("true")) {
        co_return std::nullopt;
    }
    if (backend.testRunActive()) {
        co_return std::nullopt;
    }
    const auto userId = backend.signedInUserId();
    if (!userId) {
        if (isPublic || path == QLatin1String("/coaching")) {
            co_return std::nullopt;
        }
        co_return QStringLiteral("/");
    }

    std::optional<Profile> profile;
    bool readFailed = false;
    try {
        const auto row = co_await backend.readProfile(*userId);
        if (row) {
            profile = Profile::fromJson(*row);
        }
    } catch (const std::exception &) {
        readFailed = true; // an unreadable row counts as a failed read too
    }
    // A failed read never blocks: the navigation goes through unchanged.
    if (readFailed) {
        co_return std::nullopt;
    }
    if (!profile) {
        if (isPublic || path == QLatin1String("/agent/contract")) {
            co_return std::nullopt;
        }
        co_return QStringLiteral("/login");
    }
    if (profile->mustResetPassword) {
        if (path == ResetRequired) {
            co_return std::nullopt;
        }
        co_return ResetRequired;
    }
    // Signed-in users are moved off the public pages, and off "/reset-required" once no reset is
    // due, to their role's base path.
    if (isPublic || path == ResetRequired) {
        co_return routeBase(profile->role);
    }
    // Platinum members skip the gate.
    if (path.startsWith(QLatin1String("/agent")) && !isUngatedAgentPath(path) &&
        profile->tier != SubscriptionTier::Platinum) {
        std::optional<QJsonObject> gate;
        try {
            gate = co_await backend.readAgentGate(*userId);
        } catch (const std::exception &) {
            readFailed = true;
        }
        // No row, a failed read, or a false or missing onboarding_gate_required lets the path
        // through. Otherwise "/agent/commission", for example, goes to "/agent/account" until tax
        // is submitted, and to "/upgrade-plan" after that.
        if (readFailed || !gate || !isTrue(*gate, "onboarding_gate_required")) {
            co_return std::nullopt;
        }
        co_return isTrue(*gate, "onboarding_tax_submitted") ? QStringLiteral("/upgrade-plan")
                                                            : QStringLiteral("/agent/account");
    }
    co_return std::nullopt;
}

} // namespace lumivra
