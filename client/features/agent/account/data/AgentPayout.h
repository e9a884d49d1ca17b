#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QJsonObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumivra {

// The signed-in agent's row of "agents" as the account screen reads it.
struct AgentPayout {
    QString bankAccountNumber;
    QString achDetails;
    QString taxNumber;
    std::optional<bool> isUsCitizen;
    bool taxSubmitted = false;
    bool onboardingGateRequired = false;
    bool onboardingTaxSubmitted = false;

    // Empty and false for absent columns.
    static AgentPayout fromJson(const QJsonObject &row);
};

// A new agent who still owes the payout details: the screen says so, and
// saving them leads on to the plans.
bool showsOnboardingBanner(const AgentPayout &payout, SubscriptionTier tier);

// The agent's payout details in the backend (stateless).
class AgentAccountRepository final {
public:
    // The row of `agentId` (an empty record when there is none).
    [[nodiscard]] QCoro::Task<AgentPayout> load(QString agentId) const;
    // Through "update_own_agent_bank_details"; the texts are trimmed here.
    [[nodiscard]] QCoro::Task<void> saveDetails(QString bankAccountNumber, QString achDetails, QString taxNumber,
                                                std::optional<bool> isUsCitizen) const;
};

} // namespace lumivra
