/*
 * Turns backend JSON rows into ParentChild and PendingChild values. A field that is absent or not
 * a string becomes an empty string through QJsonValue::toString.
 */
#include "features/parent/children/ParentChild.h"

namespace lumivra {

ParentChild ParentChild::fromJson(const QJsonObject &json)
{
    ParentChild child;
    child.id = json.value(QLatin1String("id")).toString();
    child.displayName = json.value(QLatin1String("display_name")).toString();
    child.uniqueCode = json.value(QLatin1String("unique_code")).toString();
    child.tier = subscriptionTierFromDb(json.value(QLatin1String("tier")).toString());
    return child;
}

PendingChild PendingChild::fromJson(const QJsonObject &json)
{
    return {json.value(QLatin1String("id")).toString(), json.value(QLatin1String("member_name")).toString()};
}

} // namespace lumivra
