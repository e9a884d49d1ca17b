#include "features/agent/contract/ContractRepository.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>

namespace lumivra {

QCoro::Task<bool> ContractRepository::hasSignedAgentContract(QString signerId) const
{
    PostgrestQuery query = supabase().from(QStringLiteral("signed_contracts"));
    query.select(QStringLiteral("id"))
        .eq(QStringLiteral("signer_id"), signerId)
        .eq(QStringLiteral("contract_type"), QStringLiteral("agent_referral"))
        .limit(1);
    const QJsonArray rows = co_await query.execute();
    co_return !rows.isEmpty();
}

} // namespace lumivra
