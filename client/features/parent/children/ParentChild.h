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

} // namespace lumivra
