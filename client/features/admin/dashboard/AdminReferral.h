#pragma once

#include "core/auth/PortalRole.h"
#include "core/auth/SubscriptionTier.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace lumivra {

// An account that an agent referred. For a parent, `childNames` holds the
// names of the linked children ("" for a child without a name).
struct AdminReferral {
    QString id;
    QString displayName;
    QString email;
    PortalRole role = PortalRole::Student;
    SubscriptionTier tier = SubscriptionTier::Free;
    QString agentId;
    QDateTime createdAt;
    QStringList childNames;

    // A "profiles" row. "id", "role" (one of the six names) and "created_at" are required
    // (std::invalid_argument otherwise).
    static AdminReferral fromJson(const QJsonObject &row);

    friend bool operator==(const AdminReferral &, const AdminReferral &) = default;
};

} // namespace lumivra
