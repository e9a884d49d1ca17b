/*
 * Turns backend JSON objects into the class, roster and pending-request records. A missing or
 * non-string field becomes an empty string, because QJsonValue::toString returns an empty string
 * for those.
 */
#include "features/teacher/classes/data/ClassRecords.h"

#include <QJsonArray>

namespace lumivra {

ClassInfo ClassInfo::fromJson(const QJsonObject &json)
{
    ClassInfo info;
    info.id = json.value(QLatin1String("id")).toString();
    info.name = json.value(QLatin1String("name")).toString();
    // Only the number of embedded roster rows is kept and their contents are dropped; for example,
    // three embedded objects give a count of 3.
    info.studentCount = int(json.value(QLatin1String("teacher_class_students")).toArray().size());
    return info;
}

ClassStudent ClassStudent::fromJson(const QJsonObject &profile)
{
    ClassStudent student;
    student.id = profile.value(QLatin1String("id")).toString();
    student.displayName = profile.value(QLatin1String("display_name")).toString();
    student.uniqueCode = profile.value(QLatin1String("unique_code")).toString();
    return student;
}

PendingClassStudent PendingClassStudent::fromJson(const QJsonObject &json)
{
    PendingClassStudent pending;
    pending.requestId = json.value(QLatin1String("id")).toString();
    // The name comes from the request row's member_name, since a pending request carries no
    // profile object.
    pending.displayName = json.value(QLatin1String("member_name")).toString();
    return pending;
}

} // namespace lumivra
