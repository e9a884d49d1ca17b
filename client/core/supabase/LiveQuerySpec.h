#pragma once

#include <QJsonValue>
#include <QString>

namespace lumivra {

// A live view of one table: the rows where `filterColumn` equals `filterValue`,
// kept in `orderColumn` order, told apart by `primaryKey`.
struct LiveQuerySpec {
    QString table;
    QString primaryKey = QStringLiteral("id");
    QString filterColumn;
    QJsonValue filterValue;
    QString orderColumn;
    bool ascending = true;
};

} // namespace lumivra
