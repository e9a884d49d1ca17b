#pragma once

#include "core/auth/PortalRole.h"
#include "core/auth/SubscriptionTier.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra {

// One row of "profiles": the signed-in user's role, tier, XP and settings.
struct Profile {
    QString id;
    PortalRole role = PortalRole::Student;
    QString displayName;
    QString uniqueCode;
    SubscriptionTier tier = SubscriptionTier::Free;
    bool tierIsPermanent = false;
    bool isTestAccount = false;
    bool canSwitchRoles = false;
    bool mustResetPassword = false;
    std::optional<QString> stripeCustomerId;
    std::optional<QString> agentId;
    int xpTotal = 0;
    bool isAgent = false;
    QString preferredLanguage = QStringLiteral("en");

    // Applies a default for every absent or null column. Throws
    // std::invalid_argument when "id" is missing or "role" names no role
    // ("Unknown role: " + text).
    static Profile fromJson(const QJsonObject &json);
    // The same keys in the same order, without "is_agent".
    [[nodiscard]] QJsonObject toJson() const;
    // The guest profile a test run shows.
    static Profile testRun(PortalRole role, SubscriptionTier tier = SubscriptionTier::Free, int xpTotal = 0);

    friend bool operator==(const Profile &, const Profile &) = default;
};

} // namespace lumivra
