/*
 * Turns one school row into an AdminSchoolRow. Only the id and the creation date are enforced; the
 * name and email fall back to "" and both seat counts fall back to 0.
 */
#include "features/admin/dashboard/AdminSchoolRow.h"

#include "features/admin/dashboard/AdminRowFields.h"

namespace lumivra {

AdminSchoolRow AdminSchoolRow::fromJson(const QJsonObject &row)
{
    using namespace admin_fields;
    AdminSchoolRow school;
    school.schoolId = requiredText(row, QStringLiteral("school_id"));
    school.displayName = text(row, QStringLiteral("display_name"));
    school.email = text(row, QStringLiteral("email"));
    school.seatLimit = integer(row, QStringLiteral("seat_limit"));
    school.seatsUsed = integer(row, QStringLiteral("seats_used"));
    (void)requiredDate(row, QStringLiteral("created_at"));
    return school;
}

} // namespace lumivra
