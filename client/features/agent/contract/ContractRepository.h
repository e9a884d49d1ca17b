#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The agent referral agreement in the backend ("signed_contracts").
class ContractRepository final {
public:
    // Whether `signerId` has signed the agent referral agreement at least once.
    [[nodiscard]] QCoro::Task<bool> hasSignedAgentContract(QString signerId) const;
};

} // namespace lumivra
