/*
 * Turns one query-string filter expression into a Filter and throws a parse RestError for anything
 * outside the grammar. An optional "not." prefix is removed, the text up to the next dot must be a
 * listed operator, and the rest becomes the value. For "in" the value is split by parseInList, for
 * "is" it is lowercased and limited to four words, and for every other operator it is kept
 * verbatim, dots included, so "eq.1.5" has the value 1.5.
 */
#include "rest/Filter.h"

#include "rest/RestError.h"

namespace lumivra::rest {

namespace {

const QStringList kOperators = {QStringLiteral("eq"),   QStringLiteral("neq"),   QStringLiteral("gt"),
                                QStringLiteral("gte"),  QStringLiteral("lt"),    QStringLiteral("lte"),
                                QStringLiteral("like"), QStringLiteral("ilike"), QStringLiteral("in"),
                                QStringLiteral("is")};

[[noreturn]] void failFilter(const QString &expression, const QString &details = {})
{
    throw RestError::parse(QStringLiteral("failed to parse filter (%1)").arg(expression), details);
}

} // namespace

QStringList parseInList(const QString &list)
{
    // The outer parentheses are required; "()" gives an empty list.
    if (!list.startsWith(u'(') || !list.endsWith(u')')) {
        failFilter(QStringLiteral("in.") + list, QStringLiteral("a list is written (a,b,c)"));
    }
    const QString inner = list.mid(1, list.size() - 2);
    QStringList values;
    if (inner.isEmpty()) {
        return values;
    }
    qsizetype pos = 0;
    for (;;) {
        QString value;
        // A quoted item runs to its closing quote, and a backslash makes the next character
        // literal: (a,"b,c",) gives a, b,c and an empty string.
        if (pos < inner.size() && inner.at(pos) == u'"') {
            ++pos;
            bool closed = false;
            while (pos < inner.size()) {
                const QChar c = inner.at(pos++);
                if (c == u'\\' && pos < inner.size()) {
                    value.append(inner.at(pos++));
                } else if (c == u'"') {
                    closed = true;
                    break;
                } else {
                    value.append(c);
                }
            }
            // After a closing quote only a comma or the end may follow, so ("a"b) and ("a) both
            // fail.
            if (!closed || (pos < inner.size() && inner.at(pos) != u',')) {
                failFilter(QStringLiteral("in.") + list, QStringLiteral("unbalanced quotes in the list"));
            }
        } else {
            while (pos < inner.size() && inner.at(pos) != u',') {
                const QChar c = inner.at(pos++);
                // Bare items may not hold quotes or parentheses; a comma ends the item instead.
                if (c == u'"' || c == u'(' || c == u')') {
                    failFilter(QStringLiteral("in.") + list, QStringLiteral("quote values holding , ( ) or \""));
                }
                value.append(c);
            }
        }
        values.append(value);
        if (pos >= inner.size()) {
            return values;
        }
        ++pos; // the comma
        // A trailing comma adds one empty value, and so does an empty item between commas: (a,,b)
        // gives a, an empty string and b.
        if (pos >= inner.size()) {
            values.append(QString());
            return values;
        }
    }
}

Filter Filter::parse(const QString &column, const QString &expression)
{
    Filter filter;
    filter.column = column;
    QString rest = expression;
    // Only one "not." is stripped, so "not.not.eq.1" is rejected as the unknown operator "not".
    if (rest.startsWith(QLatin1String("not."))) {
        filter.negated = true;
        rest = rest.mid(4);
    }
    const qsizetype dot = rest.indexOf(u'.');
    // A result of -1 means there is no dot at all and 0 means an empty operator, as in ".5"; both
    // are rejected.
    if (dot <= 0) {
        failFilter(expression, QStringLiteral("expected operator.value"));
    }
    filter.op = rest.left(dot);
    if (!kOperators.contains(filter.op)) {
        failFilter(expression, QStringLiteral("unknown operator \"%1\"").arg(filter.op));
    }
    const QString value = rest.mid(dot + 1);
    if (filter.op == QLatin1String("in")) {
        filter.values = parseInList(value);
    } else if (filter.op == QLatin1String("is")) {
        // Lowercasing lets "is.NULL" pass as null.
        filter.value = value.toLower();
        static const QStringList kIsValues = {QStringLiteral("null"), QStringLiteral("true"),
                                              QStringLiteral("false"), QStringLiteral("unknown")};
        if (!kIsValues.contains(filter.value)) {
            failFilter(expression, QStringLiteral("\"is\" takes null, true, false or unknown"));
        }
    } else {
        filter.value = value;
    }
    return filter;
}

} // namespace lumivra::rest
