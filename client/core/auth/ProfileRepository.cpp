/*
 * Wraps the "profiles" table and one backend function behind coroutines. Each call builds a fresh
 * query, filters on "id" and awaits it; none keeps state between calls, and backend errors
 * propagate to the awaiting caller unchanged.
 */
#include "core/auth/ProfileRepository.h"

#include "core/supabase/Supabase.h"

namespace lumivra {

namespace {

// A new query builder on each call, so filters never leak between operations.
PostgrestQuery profiles() { return supabase().from(QStringLiteral("profiles")); }

// What the app reads of its own row: "email" and "stripe_customer_id" are not
// readable through "profiles" (the e-mail comes with the session's user).
constexpr auto kOwnColumns = "id, role, display_name, unique_code, tier, tier_is_permanent, is_test_account, "
                             "can_switch_roles, must_reset_password, agent_id, xp_total, is_agent, preferred_language";

} // namespace

QCoro::Task<std::optional<QJsonObject>> ProfileRepository::fetchRow(QString userId) const
{
    // Selects only kOwnColumns; because "stripe_customer_id" is not among them, a fetched Profile
    // always has that field empty.
    co_return co_await profiles().select(QString::fromLatin1(kOwnColumns)).eq(QStringLiteral("id"), userId).maybeSingle();
}

QCoro::Task<std::optional<Profile>> ProfileRepository::fetch(QString userId) const
{
    const std::optional<QJsonObject> row = co_await fetchRow(userId);
    if (!row) {
        co_return std::nullopt;
    }
    // Throws from fromJson when the row lacks an id or has an unknown role.
    co_return Profile::fromJson(*row);
}

QCoro::Task<void> ProfileRepository::clearMustResetPassword(QString userId) const
{
    const QJsonObject cleared{{QStringLiteral("must_reset_password"), false}};
    // Writes only this one column; every other column of the row is left as it is.
    co_await profiles().update(cleared).eq(QStringLiteral("id"), userId).execute();
}

QCoro::Task<void> ProfileRepository::setPreferredLanguage(QString userId, QString languageCode) const
{
    const QJsonObject values{{QStringLiteral("preferred_language"), languageCode}};
    co_await profiles().update(values).eq(QStringLiteral("id"), userId).execute();
}

QCoro::Task<void> ProfileRepository::switchTestAccountRole(PortalRole role) const
{
    // The role is sent by its stored name, for example "teacher".
    const QJsonObject params{{QStringLiteral("new_role"), storedName(role)}};
    co_await supabase().rpc(QStringLiteral("switch_test_account_role"), params);
}

} // namespace lumivra
