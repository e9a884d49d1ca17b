#include "realtime/Change.h"

#include <QJsonDocument>

namespace lumivra::realtime {

std::optional<Change> Change::fromNotification(const QString &payload)
{
    const QJsonObject object = QJsonDocument::fromJson(payload.toUtf8()).object();
    Change change;
    change.schema = object.value(QStringLiteral("schema")).toString();
    change.table = object.value(QStringLiteral("table")).toString();
    change.type = object.value(QStringLiteral("type")).toString();
    change.keys = object.value(QStringLiteral("keys")).toObject();
    change.oldValues = object.value(QStringLiteral("old")).toObject();
    change.commitTimestamp = object.value(QStringLiteral("ts")).toString();
    if (change.schema.isEmpty() || change.table.isEmpty() || change.keys.isEmpty()
        || (change.type != QLatin1String("INSERT") && change.type != QLatin1String("UPDATE")
            && change.type != QLatin1String("DELETE"))) {
        return std::nullopt;
    }
    return change;
}

} // namespace lumivra::realtime
