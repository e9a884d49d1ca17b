/*
 * Turns one teacher row into an AdminTeacherRow. It enforces the id and a readable creation date,
 * tolerates a missing name, email or tier, and treats an empty agent name as no agent.
 */
#include "features/admin/dashboard/AdminTeacherRow.h"

#include "features/admin/dashboard/AdminRowFields.h"

namespace lumivra {

AdminTeacherRow AdminTeacherRow::fromJson(const QJsonObject &row)
{
    using namespace admin_fields;
    AdminTeacherRow teacher;
    teacher.teacherId = requiredText(row, QStringLiteral("teacher_id"));
    teacher.displayName = text(row, QStringLiteral("display_name"));
    teacher.email = text(row, QStringLiteral("email"));
    // A missing tier column reaches subscriptionTierFromDb as "".
    teacher.tier = subscriptionTierFromDb(text(row, QStringLiteral("tier")));
    teacher.createdAt = requiredDate(row, QStringLiteral("created_at"));
    // An empty agent_name and an absent one both become nullopt.
    teacher.agentName = optionalText(row, QStringLiteral("agent_name"));
    return teacher;
}

} // namespace lumivra
