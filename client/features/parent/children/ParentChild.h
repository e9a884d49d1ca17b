#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QJsonObject>
#include <QString>

namespace lumivra {

// One child linked to the signed-in parent.
struct ParentChild {
    QString id;
    QString displayName;
    QString uniqueCode;
    SubscriptionTier tier = SubscriptionTier::Free;

    // From the child's "profiles" row; every absent column gets its default.
    static ParentChild fromJson(const QJsonObject &json);

    friend bool operator==(const ParentChild &, const ParentChild &) = default;
};

// A student the parent asked to link, who has not answered yet: only the
// display name is known until they accept.
struct PendingChild {
    QString requestId;
    QString displayName;

    // From a row of "my_sent_link_requests".
    static PendingChild fromJson(const QJsonObject &json);

    friend bool operator==(const PendingChild &, const PendingChild &) = default;
};

} // namespace lumivra
