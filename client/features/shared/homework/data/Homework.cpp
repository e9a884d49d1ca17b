/*
 * Maps one backend homework row to a Homework, reading each field by its column key and leaving
 * the optional fields unset when their values are unusable.
 */
#include "features/shared/homework/data/Homework.h"

namespace lumivra {

Homework Homework::fromJson(const QJsonObject &json)
{
    Homework homework;
    homework.id = json.value(QLatin1String("id")).toString();
    homework.classId = json.value(QLatin1String("class_id")).toString();
    // A missing "classes" object reads as empty, which gives an empty className.
    homework.className = json.value(QLatin1String("classes")).toObject().value(QLatin1String("name")).toString();
    homework.title = json.value(QLatin1String("title")).toString();
    homework.description = json.value(QLatin1String("description")).toString();
    // A calendar date ("2025-03-14"); a full timestamp keeps only its date part.
    const QDate due = QDate::fromString(json.value(QLatin1String("due_date")).toString().left(10), Qt::ISODate);
    // An invalid or absent date leaves dueDate unset.
    if (due.isValid()) {
        homework.dueDate = due;
    }
    const QJsonValue attachment = json.value(QLatin1String("attachment_url"));
    // An empty string counts as no attachment.
    if (attachment.isString() && !attachment.toString().isEmpty()) {
        homework.attachmentPath = attachment.toString();
    }
    return homework;
}

} // namespace lumivra
