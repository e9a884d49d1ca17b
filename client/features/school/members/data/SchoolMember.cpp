/*
 * Builds the roster structs from JSON rows. A missing or non-string field becomes an empty
 * QString, because that is what QJsonValue::toString returns.
 */
#include "features/school/members/data/SchoolMember.h"

namespace lumivra {

SchoolMember SchoolMember::fromJson(const QJsonObject &json)
{
    return {json.value(QLatin1String("id")).toString(), json.value(QLatin1String("display_name")).toString(),
            json.value(QLatin1String("unique_code")).toString()};
}

PendingMember PendingMember::fromJson(const QJsonObject &json)
{
    return {json.value(QLatin1String("id")).toString(), json.value(QLatin1String("member_name")).toString()};
}

} // namespace lumivra
