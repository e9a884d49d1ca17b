#pragma once

#include <QJsonArray>
#include <QSet>
#include <QString>

namespace lumivra::realtime {

// A published table as events describe it.
struct TableInfo {
    QString schema;
    QString table;
    QJsonArray columns; // [{"name": "id", "type": "uuid"}, ...]
    QSet<QString> columnNames;
};

} // namespace lumivra::realtime
