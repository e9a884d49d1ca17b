/*
 * Turns the decoded query items of a table request into a RequestQuery. The six reserved keys fill
 * its fields, and every other key becomes a filter. Items are read in order: a repeated select,
 * limit, offset, on_conflict or columns keeps the last value, while each order item appends its
 * terms. A malformed value throws RestError from the helper that read it, so parsing stops at the
 * first bad item.
 */
#include "rest/RequestQuery.h"

#include "rest/RestError.h"

namespace lumivra::rest {

namespace {

// "10" gives 10, while "-1", "abc" or an empty value throw PGRST100 naming the key and value.
qint64 nonNegative(const QString &key, const QString &value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || number < 0) {
        throw RestError::parse(QStringLiteral("failed to parse %1 (%2)").arg(key, value),
                               QStringLiteral("a non-negative whole number is expected"));
    }
    return number;
}

// "a, b" gives [a, b]; an empty entry, as in "a,,b", a trailing comma or an empty value, throws
// PGRST100.
QStringList nameList(const QString &value)
{
    QStringList names;
    for (const QString &name : value.split(u',')) {
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty()) {
            throw RestError::parse(QStringLiteral("failed to parse column list (%1)").arg(value));
        }
        names.append(trimmed);
    }
    return names;
}

} // namespace

QList<QPair<QString, QString>> RequestQuery::items(const QUrlQuery &query)
{
    // Fully decoded, so keys compare as plain text against the reserved names.
    return query.queryItems(QUrl::FullyDecoded);
}

bool RequestQuery::isReserved(const QString &key)
{
    // These keys never become filters, and function calls by GET skip them when collecting
    // arguments.
    return key == QLatin1String("select") || key == QLatin1String("order") || key == QLatin1String("limit")
        || key == QLatin1String("offset") || key == QLatin1String("on_conflict") || key == QLatin1String("columns");
}

RequestQuery RequestQuery::parse(const QUrlQuery &query)
{
    RequestQuery result;
    for (const auto &[key, value] : items(query)) {
        if (key == QLatin1String("select")) {
            result.select = parseSelect(value);
        } else if (key == QLatin1String("order")) {
            auto terms = OrderTerm::parseList(value);
            // Appending lets several order items add up instead of replacing each other.
            result.order.insert(result.order.end(), terms.begin(), terms.end());
        } else if (key == QLatin1String("limit")) {
            result.limit = nonNegative(key, value);
        } else if (key == QLatin1String("offset")) {
            result.offset = nonNegative(key, value);
        } else if (key == QLatin1String("on_conflict")) {
            result.onConflict = nameList(value);
        } else if (key == QLatin1String("columns")) {
            result.columns = nameList(value);
        } else {
            // Any other key is a column filter, and Filter::parse decides its form and errors.
            result.filters.push_back(Filter::parse(key, value));
        }
    }
    return result;
}

} // namespace lumivra::rest
