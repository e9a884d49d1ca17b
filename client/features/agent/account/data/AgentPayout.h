#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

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

// The content type a completed tax form is sent with, from its file name.
QString taxFormContentType(const QString &fileName);
// Where the IRS publishes the form: 1099-NEC for US citizens, W-8BEN for anyone
// else (LUMIVRA_1099NEC_URL and LUMIVRA_W8BEN_URL override the addresses).
QUrl taxFormAddress(bool usCitizen);

// The agent's payout details in the backend (stateless).
class AgentAccountRepository final {
public:
    // The row of `agentId` (an empty record when there is none).
    [[nodiscard]] QCoro::Task<AgentPayout> load(QString agentId) const;
    // Through "update_own_agent_bank_details"; the texts are trimmed here.
    [[nodiscard]] QCoro::Task<void> saveDetails(QString bankAccountNumber, QString achDetails, QString taxNumber,
                                                std::optional<bool> isUsCitizen) const;
    // Through "update_own_agent_code" (Platinum agents only; the backend checks).
    [[nodiscard]] QCoro::Task<void> saveCode(QString code) const;
    // "submit-tax-form" with the file; fails with the function's "error" text, else `fallback`.
    [[nodiscard]] QCoro::Task<void> sendTaxForm(QString fileName, QByteArray bytes, QString fallback) const;
};

} // namespace lumivra
