#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace lumivra::rest {

struct Column {
    QString name;
    QString type; // format_type() text, e.g. "timestamp with time zone"
};

struct Table {
    QString name;
    bool isView = false;
    std::vector<Column> columns;
    QStringList primaryKey;
    std::vector<QStringList> uniqueKeys; // primary key included

    [[nodiscard]] const Column *column(const QString &name) const;
    [[nodiscard]] bool hasUniqueKey(const QStringList &columns) const;
};

struct ForeignKey {
    QString name;
    QString table;           // the referencing table
    QStringList columns;
    QString referencedTable;
    QStringList referencedColumns;
};

struct FunctionArg {
    QString name;
    QString type;
    bool hasDefault = false;
};

struct Function {
    QString name;
    std::vector<FunctionArg> args; // input arguments only, in order
    bool returnsSet = false;
    bool returnsVoid = false;
    char volatility = 'v'; // 'i', 's' or 'v'
};

// The exposed part of the database: tables, views and functions of schema
// public with their columns, keys and foreign keys.
struct Schema {
    QHash<QString, Table> tables;
    std::vector<ForeignKey> foreignKeys;
    QHash<QString, std::vector<Function>> functions;

    [[nodiscard]] const Table *table(const QString &name) const;
};

} // namespace lumivra::rest
