/*
 * Converts a "profiles" row to a Profile and back, and builds the guest profile of a test run. The
 * anonymous helpers read one key each and return a fixed default when the value is absent, null or
 * of another JSON type, so only "id" and "role" can make fromJson throw.
 */
#include "core/auth/Profile.h"

#include <QJsonValue>

#include <cmath>
#include <stdexcept>

namespace lumivra {

namespace {

// A number or null under `key` gives `fallback`, not its text form.
QString text(const QJsonObject &json, const char *key, const QString &fallback = {})
{
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

std::optional<QString> optionalText(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isString()) {
        return value.toString();
    }
    return std::nullopt;
}

// Anything but a JSON true, including the string "true", reads as false.
bool flag(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

// Non-numbers give 0; numbers are truncated toward zero, so 12.9 gives 12 and -3.7 gives -3.
int wholeNumber(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isDouble()) {
        return 0;
    }
    return static_cast<int>(std::trunc(value.toDouble()));
}

} // namespace

Profile Profile::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    // An empty string counts as missing, like an absent or non-string id.
    if (!id.isString() || id.toString().isEmpty()) {
        throw std::invalid_argument("Profile without id");
    }
    const QJsonValue role = json.value(QLatin1String("role"));
    Profile profile;
    profile.id = id.toString();
    // A non-string role is turned into text first; an absent or null role becomes an empty string,
    // which matches no stored name and throws "Unknown role: ".
    profile.role = portalRoleFromDb(role.isString() ? role.toString() : role.toVariant().toString());
    profile.displayName = text(json, "display_name");
    profile.uniqueCode = text(json, "unique_code");
    // An absent tier defaults to "free", and an unknown tier name also becomes free because
    // subscriptionTierFromDb never throws.
    profile.tier = subscriptionTierFromDb(text(json, "tier", QStringLiteral("free")));
    profile.tierIsPermanent = flag(json, "tier_is_permanent");
    profile.isTestAccount = flag(json, "is_test_account");
    profile.canSwitchRoles = flag(json, "can_switch_roles");
    profile.mustResetPassword = flag(json, "must_reset_password");
    profile.stripeCustomerId = optionalText(json, "stripe_customer_id");
    profile.agentId = optionalText(json, "agent_id");
    profile.xpTotal = wholeNumber(json, "xp_total");
    profile.isAgent = flag(json, "is_agent");
    profile.preferredLanguage = text(json, "preferred_language", QStringLiteral("en"));
    return profile;
}

QJsonObject Profile::toJson() const
{
    // QJsonObject keeps keys sorted; the order of insertion below is the documented one.
    QJsonObject json;
    json.insert(QStringLiteral("id"), id);
    json.insert(QStringLiteral("role"), storedName(role));
    json.insert(QStringLiteral("display_name"), displayName);
    json.insert(QStringLiteral("unique_code"), uniqueCode);
    json.insert(QStringLiteral("tier"), storedName(tier));
    json.insert(QStringLiteral("tier_is_permanent"), tierIsPermanent);
    json.insert(QStringLiteral("is_test_account"), isTestAccount);
    json.insert(QStringLiteral("can_switch_roles"), canSwitchRoles);
    json.insert(QStringLiteral("must_reset_password"), mustResetPassword);
    // An empty optional is written as JSON null, which optionalText reads back as nullopt, so the
    // value survives a round trip.
    json.insert(QStringLiteral("stripe_customer_id"), stripeCustomerId ? QJsonValue(*stripeCustomerId) : QJsonValue());
    json.insert(QStringLiteral("agent_id"), agentId ? QJsonValue(*agentId) : QJsonValue());
    json.insert(QStringLiteral("xp_total"), xpTotal);
    json.insert(QStringLiteral("preferred_language"), preferredLanguage);
    return json;
}

// Every field not set here keeps its member default: no optional ids, all other flags false.
Profile Profile::testRun(PortalRole role, SubscriptionTier tier, int xpTotal)
{
    Profile profile;
    profile.id = QStringLiteral("test-run");
    profile.role = role;
    profile.displayName = QStringLiteral("Guest");
    profile.uniqueCode = QStringLiteral("TESTRUN");
    profile.tier = tier;
    profile.xpTotal = xpTotal;
    profile.isTestAccount = true;
    profile.preferredLanguage = QStringLiteral("en");
    return profile;
}

} // namespace lumivra
