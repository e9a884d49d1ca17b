#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The agent referral agreement in the backend ("signed_contracts").
class ContractRepository final {
public:
    // Whether `signerId` has signed the agent referral agreement at least once.
    [[nodiscard]] QCoro::Task<bool> hasSignedAgentContract(QString signerId) const;
    // Signs the agreement as the signed-in user through "contract-pdf", in the
    // language it was read in; returns the address of the signed PDF. Fails
    // with the function's "error" text (else `fallback`).
    [[nodiscard]] QCoro::Task<QString> signAgentContract(QString address, QString email, QString legalName,
                                                         QString phone, QString signatureText, QString territory,
                                                         QString language, QString fallback) const;
};

} // namespace lumivra
