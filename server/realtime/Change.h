#pragma once

#include <QByteArray>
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
    // Inserts and updates: the row as written, verbatim and parsed, when it
    // fitted into the notice. Otherwise `values` holds its small non-text
    // columns and the row is read back.
    std::optional<QByteArray> record;
    QJsonObject recordValues;
    QJsonObject values;

    static std::optional<Change> fromNotification(const QString &payload);
};

// The length of the JSON object that starts at `from` (which must be '{'), or
// -1 when it does not end within `text`.
qsizetype jsonObjectLength(const QByteArray &text, qsizetype from);

} // namespace lumivra::realtime
