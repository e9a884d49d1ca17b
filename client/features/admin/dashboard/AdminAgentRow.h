#pragma once

#include "core/auth/PortalRole.h"
#include "core/auth/SubscriptionTier.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra {

// One agent of "admin_agent_ledger" with its commission total. Agents can be
// users of any role (teacher and parent agents, school agencies).
struct AdminAgentRow {
    QString agentId;
    QString displayName;
    QString email;
    PortalRole role = PortalRole::Agent;
    QString uniqueCode;
    SubscriptionTier tier = SubscriptionTier::Free;
    std::optional<QString> leadAgentId;
    QDateTime createdAt;
    QString bankAccountNumber;
    QString achDetails;
    bool taxSubmitted = false;
    bool quickbooksAdded = false;
    double totalCommission = 0;
    int schoolStudentCount = 0;

    // "agent_id", "role", "created_at" and "total_commission" are required (std::invalid_argument
    // otherwise). "tax_number" is not kept.
    static AdminAgentRow fromJson(const QJsonObject &row);

    friend bool operator==(const AdminAgentRow &, const AdminAgentRow &) = default;
};

} // namespace lumivra
