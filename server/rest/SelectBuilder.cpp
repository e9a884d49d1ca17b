/*
 * Builds SQL fragments for reading one relation: select lists, filter conditions and order keys.
 * Each name is checked against the Schema and quoted, and each value is bound through SqlText.
 * selectList walks parsed entries, and embed entries recurse through embed. embed resolves a
 * Relationship, takes fresh aliases from the shared SqlText and returns a correlated subquery that
 * joins the child alias to the parent alias. Callers assemble the fragments into a full statement.
 */
#include "rest/SelectBuilder.h"

#include "rest/Relationship.h"
#include "rest/RestError.h"

namespace lumivra::rest {

// Throws unknownTable for a name absent from the snapshot; the reference returned lives as long as
// that schema.
const Table &SelectBuilder::requireTable(const Schema &schema, const QString &name)
{
    const Table *table = schema.table(name);
    if (table == nullptr) {
        throw RestError::unknownTable(name);
    }
    return *table;
}

// Every column reference passes through here, so an unknown name aborts the whole build before any
// SQL runs. With alias "t0" and name id the result is "t0"."id".
QByteArray SelectBuilder::column(const Table &table, const QByteArray &alias, const QString &name)
{
    if (table.column(name) == nullptr) {
        throw RestError::unknownColumn(table.name, name);
    }
    return alias + '.' + quoteIdent(name);
}

QByteArray SelectBuilder::selectList(const Table &table, const QByteArray &alias,
                                     const std::vector<SelectItem> &items, QByteArrayList &conditions)
{
    // No select entries means every column of the relation.
    if (items.empty()) {
        return alias + ".*";
    }
    QByteArrayList parts;
    for (const SelectItem &item : items) {
        switch (item.kind) {
        case SelectItem::Kind::Star:
            parts.append(alias + ".*");
            break;
        case SelectItem::Kind::Column:
            // The output column takes the alias when one was given, else the column name.
            parts.append(column(table, alias, item.name) + " as " + quoteIdent(item.outputName()));
            break;
        case SelectItem::Kind::Embed:
            parts.append(embed(table, alias, item, conditions));
            break;
        }
    }
    return parts.join(", ");
}

QByteArray SelectBuilder::embed(const Table &parent, const QByteArray &parentAlias, const SelectItem &item,
                                QByteArrayList &conditions)
{
    const Relationship relationship = Relationship::resolve(m_schema, parent.name, item.name, item.hints);
    const Table &target = requireTable(m_schema, relationship.target);
    // Both aliases come from the one SqlText counter, so nested and sibling embeds never collide:
    // a first embed gets t1 and e2, the next t3 and e4.
    const QByteArray alias = quoteIdent(QString::fromLatin1(m_sql.nextAlias("t")));
    const QByteArray row = quoteIdent(QString::fromLatin1(m_sql.nextAlias("e")));

    QByteArrayList joins;
    for (const auto &[parentColumn, targetColumn] : relationship.joins) {
        joins.append(column(target, alias, targetColumn) + " = " + column(parent, parentAlias, parentColumn));
    }
    const QByteArray from = " from " + qualified(target.name) + " as " + alias;
    // With !inner the parent row is kept only if a matching child exists; that condition goes to
    // the parent's list, not the subquery.
    if (relationship.inner) {
        conditions.append("exists (select 1" + from + " where " + joins.join(" and ") + ")");
    }
    // The join predicates seed the child's condition list, so !inner embeds nested below are ANDed
    // with them.
    QByteArrayList innerConditions = joins;
    const QByteArray list = selectList(target, alias, item.children, innerConditions);
    const QByteArray subquery = "(select " + list + from + " where " + innerConditions.join(" and ") + ") as " + row;
    // To-one gives one JSON object, or null when nothing matches; to-many gives an array, '[]'
    // instead of null when empty.
    const QByteArray value = relationship.toOne
        ? "(select row_to_json(" + row + ") from " + subquery + ")"
        : "(select coalesce(json_agg(" + row + "), '[]') from " + subquery + ")";
    return value + " as " + quoteIdent(item.outputName());
}

// Each element is double-quoted with backslash and quote escaped, so a value like x,y stays one
// string element instead of splitting in two.
QByteArray SelectBuilder::arrayLiteral(const QStringList &values)
{
    QByteArrayList elements;
    for (const QString &value : values) {
        QByteArray element = value.toUtf8();
        element.replace('\\', "\\\\");
        element.replace('"', "\\\"");
        elements.append('"' + element + '"');
    }
    return '{' + elements.join(',') + '}';
}

QByteArray SelectBuilder::condition(const Table &table, const QByteArray &alias, const Filter &filter)
{
    const QByteArray target = column(table, alias, filter.column);
    QByteArray expression;
    if (filter.op == QLatin1String("is")) {
        // Fixed keywords chosen from a closed list, never the raw value.
        static const QHash<QString, QByteArray> kKeywords = {{QStringLiteral("null"), "null"},
                                                             {QStringLiteral("true"), "true"},
                                                             {QStringLiteral("false"), "false"},
                                                             {QStringLiteral("unknown"), "unknown"}};
        expression = target + " is " + kKeywords.value(filter.value);
    } else if (filter.op == QLatin1String("in")) {
        // The whole list is one bound array literal, so the parameter count does not grow with the
        // list length.
        expression = target + " = any(" + m_sql.bind(arrayLiteral(filter.values)) + ")";
    } else if (filter.op == QLatin1String("like") || filter.op == QLatin1String("ilike")) {
        QString pattern = filter.value;
        // Only * is translated to the SQL wildcard; any % or _ already in the value keeps its LIKE
        // meaning.
        pattern.replace(u'*', u'%');
        expression = target + (filter.op == QLatin1String("like") ? " like " : " ilike ") + m_sql.bind(pattern.toUtf8());
    } else {
        static const QHash<QString, QByteArray> kOperators = {
            {QStringLiteral("eq"), "="},  {QStringLiteral("neq"), "<>"}, {QStringLiteral("gt"), ">"},
            {QStringLiteral("gte"), ">="}, {QStringLiteral("lt"), "<"},  {QStringLiteral("lte"), "<="}};
        expression = target + ' ' + kOperators.value(filter.op) + ' ' + m_sql.bind(filter.value.toUtf8());
    }
    // Negation wraps the whole expression, so a negated is-null filter becomes not ("t0"."x" is
    // null).
    return filter.negated ? "not (" + expression + ")" : expression;
}

QByteArray SelectBuilder::orderBy(const Table &table, const QByteArray &alias, const std::vector<OrderTerm> &terms)
{
    QByteArrayList keys;
    for (const OrderTerm &term : terms) {
        // The direction is always spelled out; nulls placement is added only when asked for, else
        // PostgreSQL's default for that direction applies.
        QByteArray key = column(table, alias, term.column) + (term.descending ? " desc" : " asc");
        if (term.nulls == OrderTerm::Nulls::First) {
            key += " nulls first";
        } else if (term.nulls == OrderTerm::Nulls::Last) {
            key += " nulls last";
        }
        keys.append(key);
    }
    return keys.join(", ");
}

} // namespace lumivra::rest
