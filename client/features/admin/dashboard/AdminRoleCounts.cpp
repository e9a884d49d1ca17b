/*
 * Builds the per-role account counts from the admin rows, reading each row's role text and its
 * count. A repeated role keeps the last count read, because set replaces the value.
 */
#include "features/admin/dashboard/AdminRoleCounts.h"

#include "features/admin/dashboard/AdminRowFields.h"

#include <QJsonObject>

namespace lumivra {

AdminRoleCounts AdminRoleCounts::fromJson(const QJsonArray &rows)
{
    AdminRoleCounts counts;
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        const PortalRole role = portalRoleFromDb(admin_fields::requiredText(row, QStringLiteral("role")));
        // A count that is missing or is not a JSON number is stored as 0, the default of integer.
        counts.set(role, admin_fields::integer(row, QStringLiteral("count")));
    }
    return counts;
}

} // namespace lumivra
