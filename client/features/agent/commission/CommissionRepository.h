#pragma once

#include "features/agent/commission/CommissionRow.h"

#include <QList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The agent's commission ledger in the backend.
class CommissionRepository final {
public:
    // The rows earned by `agentId`, newest month first.
    [[nodiscard]] QCoro::Task<QList<CommissionRow>> fetchLedger(QString agentId) const;
};

} // namespace lumivra
