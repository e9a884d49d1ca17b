/*
 * Builds the one Statement answering a table read, insert, update or delete. Request bodies are
 * parsed and checked by bodyRows, then passed to PostgreSQL as a single bound JSON parameter.
 * json_populate_recordset or json_populate_record turns that parameter into typed rows. Filters
 * become a where clause through SelectBuilder. With representation requested, the mutation is
 * wrapped in a CTE whose returned rows are shaped by select, giving the same one row of JSON text
 * and row count as a read.
 */
#include "rest/TableStatements.h"

#include "rest/RestError.h"
#include "rest/SelectBuilder.h"
#include "rest/SqlText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumivra::rest {

namespace {

// The request's own relation is t0, a name SqlText's alias counter, starting at 1, never hands
// out.
const QByteArray kRowAlias = "\"t0\"";

// The body's rows as one JSON array text plus the columns they name.
struct BodyRows {
    QByteArray arrayJson;
    QStringList columns;
    qsizetype count = 0;
};

QStringList checkedColumns(const Table &table, const QStringList &names)
{
    for (const QString &name : names) {
        if (table.column(name) == nullptr) {
            throw RestError(400, QStringLiteral("PGRST204"),
                            QStringLiteral("Could not find the '%1' column of '%2' in the schema cache")
                                .arg(name, table.name));
        }
    }
    return names;
}

// Columns are the union of keys over all objects in first-seen order, unless `only` names them;
// either way each must exist in the table.
BodyRows bodyRows(const Table &table, const QByteArray &body, bool allowArray, const QStringList &only)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || document.isNull()) {
        throw RestError::body(QStringLiteral("Empty or invalid json"));
    }
    BodyRows rows;
    QStringList keys;
    const auto collect = [&keys](const QJsonObject &object) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!keys.contains(it.key())) {
                keys.append(it.key());
            }
        }
    };
    if (document.isObject()) {
        collect(document.object());
        // A lone object is wrapped in brackets so the same recordset function handles both shapes.
        rows.arrayJson = '[' + body + ']';
        rows.count = 1;
    } else if (allowArray && document.isArray()) {
        for (const QJsonValue &value : document.array()) {
            if (!value.isObject()) {
                throw RestError::body(QStringLiteral("All array elements must be JSON objects"));
            }
            collect(value.toObject());
        }
        rows.arrayJson = body;
        rows.count = document.array().size();
    } else {
        throw RestError::body(allowArray ? QStringLiteral("A JSON object or an array of objects is expected")
                                         : QStringLiteral("A JSON object is expected"));
    }
    rows.columns = only.isEmpty() ? checkedColumns(table, keys) : checkedColumns(table, only);
    return rows;
}

QByteArray whereClause(SelectBuilder &builder, const Table &table, const RequestQuery &query,
                       QByteArrayList conditions = {})
{
    for (const Filter &filter : query.filters) {
        conditions.append(builder.condition(table, kRowAlias, filter));
    }
    // Conditions from !inner embeds come first, then one per filter, all ANDed; with none at all
    // there is no where clause.
    return conditions.isEmpty() ? QByteArray() : " where " + conditions.join(" and ");
}

// Wraps a data-changing statement so the changed rows come back shaped by `select`.
Statement representation(const Schema &schema, const Table &table, const RequestQuery &query, SqlText &sql,
                         const QByteArray &mutation)
{
    SelectBuilder builder(schema, sql);
    QByteArrayList conditions;
    const QByteArray list = builder.selectList(table, kRowAlias, query.select, conditions);
    // returning t0.* hands the changed rows to the CTE, and the select list then runs over them
    // under the same alias, so embeds join from the changed rows.
    QByteArray text = "with \"m\" as (" + mutation + " returning " + kRowAlias + ".*)"
        " select coalesce(json_agg(\"_r\".*), '[]')::text, count(*) from (select " + list
        + " from \"m\" as " + kRowAlias
        + (conditions.isEmpty() ? QByteArray() : " where " + conditions.join(" and ")) + ") as \"_r\"";
    // The params are moved out of sql, so the SqlText is not used after this.
    return Statement{std::move(text), std::move(sql.params), true};
}

QByteArrayList quotedAll(const QStringList &names)
{
    QByteArrayList quoted;
    for (const QString &name : names) {
        quoted.append(quoteIdent(name));
    }
    return quoted;
}

} // namespace

Statement buildRead(const Schema &schema, const QString &tableName, const RequestQuery &query)
{
    const Table &table = SelectBuilder::requireTable(schema, tableName);
    SqlText sql;
    SelectBuilder builder(schema, sql);
    QByteArrayList conditions;
    const QByteArray list = builder.selectList(table, kRowAlias, query.select, conditions);
    QByteArray text = "select coalesce(json_agg(\"_r\".*), '[]')::text, count(*) from (select " + list + " from "
        + qualified(table.name) + " as " + kRowAlias + whereClause(builder, table, query, conditions);
    // Order, limit and offset apply inside the subquery, before json_agg, so count(*) counts the
    // rows of the returned page only.
    if (!query.order.empty()) {
        text += " order by " + builder.orderBy(table, kRowAlias, query.order);
    }
    if (query.limit) {
        // The number is bound and cast to bigint rather than written into the text.
        text += " limit " + sql.bind(QByteArray::number(*query.limit)) + "::bigint";
    }
    if (query.offset) {
        text += " offset " + sql.bind(QByteArray::number(*query.offset)) + "::bigint";
    }
    text += ") as \"_r\"";
    return Statement{std::move(text), std::move(sql.params), true};
}

Statement buildInsert(const Schema &schema, const QString &tableName, const RequestQuery &query,
                      const QByteArray &body, const Prefer &prefer)
{
    const Table &table = SelectBuilder::requireTable(schema, tableName);
    const BodyRows rows = bodyRows(table, body, true, query.columns);
    SqlText sql;
    const QByteArray source = sql.bind(rows.arrayJson);
    const QByteArrayList columns = quotedAll(rows.columns);
    QByteArray mutation = "insert into " + qualified(table.name) + " as " + kRowAlias;
    // An {} body, or [] of empty objects, leaves no columns; "select from" with an empty list
    // still yields one row per element, each taking all defaults.
    if (columns.isEmpty()) {
        // Every column takes its default.
        mutation += " select from json_populate_recordset(null::" + qualified(table.name) + ", " + source + "::json)";
    } else {
        QByteArrayList picked;
        for (const QByteArray &column : columns) {
            picked.append("\"_b\"." + column);
        }
        // Only columns named by some object are inserted; the rest keep their defaults, while
        // objects lacking a listed key get null for it.
        mutation += " (" + columns.join(", ") + ") select " + picked.join(", ") + " from json_populate_recordset(null::"
            + qualified(table.name) + ", " + source + "::json) as \"_b\"";
    }
    if (prefer.resolution != Prefer::Resolution::None) {
        // The conflict target defaults to the primary key; explicit on_conflict columns are
        // checked against the table first.
        const QStringList target = query.onConflict.isEmpty() ? table.primaryKey
                                                              : checkedColumns(table, query.onConflict);
        if (target.isEmpty()) {
            throw RestError(400, QStringLiteral("PGRST100"),
                            QStringLiteral("Upsert needs on_conflict columns: '%1' has no primary key").arg(table.name));
        }
        mutation += " on conflict (" + quotedAll(target).join(", ") + ")";
        QByteArrayList updates;
        for (const QByteArray &column : columns) {
            updates.append(column + " = excluded." + column);
        }
        // With no columns to assign, an update clause would have nothing to set, so it becomes do
        // nothing.
        if (prefer.resolution == Prefer::Resolution::IgnoreDuplicates || updates.isEmpty()) {
            mutation += " do nothing";
        } else {
            mutation += " do update set " + updates.join(", ");
        }
    }
    if (prefer.representation) {
        return representation(schema, table, query, sql, mutation);
    }
    // Without representation only the affected-row count comes back.
    return Statement{std::move(mutation), std::move(sql.params), false};
}

Statement buildUpdate(const Schema &schema, const QString &tableName, const RequestQuery &query,
                      const QByteArray &body, const Prefer &prefer)
{
    const Table &table = SelectBuilder::requireTable(schema, tableName);
    const BodyRows rows = bodyRows(table, body, false, query.columns);
    SqlText sql;
    if (rows.columns.isEmpty()) {
        // Nothing to change: answer as if no row matched.
        return Statement{"select '[]'::text, 0::bigint", {}, prefer.representation};
    }
    // The single object is bound as sent; json_populate_record yields one row whose values go to
    // every row the filters match.
    const QByteArray source = sql.bind(body);
    QByteArrayList assignments;
    for (const QByteArray &column : quotedAll(rows.columns)) {
        assignments.append(column + " = \"_b\"." + column);
    }
    SelectBuilder builder(schema, sql);
    // With no filters there is no where clause, so every row of the table is updated.
    QByteArray mutation = "update " + qualified(table.name) + " as " + kRowAlias + " set " + assignments.join(", ")
        + " from json_populate_record(null::" + qualified(table.name) + ", " + source + "::json) as \"_b\""
        + whereClause(builder, table, query);
    if (prefer.representation) {
        return representation(schema, table, query, sql, mutation);
    }
    return Statement{std::move(mutation), std::move(sql.params), false};
}

Statement buildDelete(const Schema &schema, const QString &tableName, const RequestQuery &query, const Prefer &prefer)
{
    const Table &table = SelectBuilder::requireTable(schema, tableName);
    SqlText sql;
    SelectBuilder builder(schema, sql);
    // As with update, an empty filter list deletes every row.
    QByteArray mutation = "delete from " + qualified(table.name) + " as " + kRowAlias + whereClause(builder, table, query);
    if (prefer.representation) {
        return representation(schema, table, query, sql, mutation);
    }
    return Statement{std::move(mutation), std::move(sql.params), false};
}

} // namespace lumivra::rest
