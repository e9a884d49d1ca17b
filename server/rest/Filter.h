#pragma once

#include <QString>
#include <QStringList>

namespace lumivra::rest {

// A horizontal filter from the query string: column=[not.]op.value.
struct Filter {
    QString column;
    QString op; // eq, neq, gt, gte, lt, lte, like, ilike, in, is
    bool negated = false;
    QString value;      // single-value operators; for "is": null, true, false or unknown
    QStringList values; // "in"

    // Throws RestError (PGRST100) when the expression is not in the grammar.
    static Filter parse(const QString &column, const QString &expression);
};

// in.(a,b,"c,d") → the listed values; quoted values may hold commas,
// parentheses and \" escapes.
QStringList parseInList(const QString &list);

} // namespace lumivra::rest
