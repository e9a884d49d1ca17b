/*
 * Maps one row of the agent referrals procedure onto an AdminReferral, with the role and tier
 * strings converted to their enums. childNames is left empty here; AdminRepository::agentReferrals
 * fills it.
 */
#include "features/admin/dashboard/AdminReferral.h"

#include "features/admin/dashboard/AdminRowFields.h"

namespace lumivra {

AdminReferral AdminReferral::fromJson(const QJsonObject &row)
{
    using namespace admin_fields;
    AdminReferral referral;
    referral.id = requiredText(row, QStringLiteral("id"));
    referral.displayName = text(row, QStringLiteral("display_name"));
    referral.email = text(row, QStringLiteral("email"));
    referral.role = portalRoleFromDb(requiredText(row, QStringLiteral("role")));
    referral.tier = subscriptionTierFromDb(text(row, QStringLiteral("tier")));
    // The agent id is read with text, not a required reader, unlike id, role and created_at.
    referral.agentId = text(row, QStringLiteral("agent_id"));
    referral.createdAt = requiredDate(row, QStringLiteral("created_at"));
    return referral;
}

} // namespace lumivra
