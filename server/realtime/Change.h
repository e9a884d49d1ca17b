#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra::realtime {

// One row change as announced by the database trigger.
struct Change {
    QString schema;
    QString table;
    QString type; // "INSERT", "UPDATE" or "DELETE"
    QJsonObject keys;
    QJsonObject oldValues; // deletes only: keys and small non-text columns
    QString commitTimestamp;

    static std::optional<Change> fromNotification(const QString &payload);
};

} // namespace lumivra::realtime
