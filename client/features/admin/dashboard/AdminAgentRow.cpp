/*
 * Maps one row of the agent ledger procedure onto an AdminAgentRow. Each column is read with an
 * admin_fields reader, and the role and tier strings are converted to their enums.
 */
#include "features/admin/dashboard/AdminAgentRow.h"

#include "features/admin/dashboard/AdminRowFields.h"

namespace lumivra {

AdminAgentRow AdminAgentRow::fromJson(const QJsonObject &row)
{
    using namespace admin_fields;
    AdminAgentRow agent;
    // agent_id, role, created_at and total_commission use the required* readers. The other columns
    // use the plain readers.
    agent.agentId = requiredText(row, QStringLiteral("agent_id"));
    agent.displayName = text(row, QStringLiteral("display_name"));
    agent.email = text(row, QStringLiteral("email"));
    agent.role = portalRoleFromDb(requiredText(row, QStringLiteral("role")));
    agent.uniqueCode = text(row, QStringLiteral("unique_code"));
    agent.tier = subscriptionTierFromDb(text(row, QStringLiteral("tier")));
    // optionalText keeps the lead agent as an optional instead of forcing it to text.
    agent.leadAgentId = optionalText(row, QStringLiteral("lead_agent_id"));
    agent.createdAt = requiredDate(row, QStringLiteral("created_at"));
    agent.bankAccountNumber = text(row, QStringLiteral("bank_account_number"));
    agent.achDetails = text(row, QStringLiteral("ach_details"));
    agent.taxSubmitted = flag(row, QStringLiteral("tax_submitted"));
    agent.quickbooksAdded = flag(row, QStringLiteral("quickbooks_added"));
    agent.totalCommission = requiredNumber(row, QStringLiteral("total_commission"));
    agent.schoolStudentCount = integer(row, QStringLiteral("school_student_count"));
    return agent;
}

} // namespace lumivra
