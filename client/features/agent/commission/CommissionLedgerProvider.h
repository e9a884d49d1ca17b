#pragma once

#include "core/state/AsyncHolder.h"
#include "features/agent/commission/CommissionRow.h"

#include <QList>

namespace lumivra {

using CommissionLedgerHolder = AsyncHolder<QList<CommissionRow>>;

// The signed-in agent's ledger (empty when nobody is signed in); cached until
// invalidated, reloaded when the user changes.
CommissionLedgerHolder &commissionLedgerProvider();

} // namespace lumivra
