/*
 * Splits the order parameter at commas and each term at dots, building the terms in the order
 * given. An empty column, more than three pieces or a misplaced modifier throws a parse RestError.
 * "name.desc.nullslast" gives a descending term with nulls last.
 */
#include "rest/OrderTerm.h"

#include "rest/RestError.h"

#include <QStringList>

namespace lumivra::rest {

std::vector<OrderTerm> OrderTerm::parseList(const QString &text)
{
    std::vector<OrderTerm> terms;
    const auto fail = [&text](const QString &details) {
        throw RestError::parse(QStringLiteral("failed to parse order (%1)").arg(text), details);
    };
    for (const QString &part : text.split(u',')) {
        const QStringList pieces = part.trimmed().split(u'.');
        OrderTerm term;
        term.column = pieces.value(0);
        if (term.column.isEmpty() || pieces.size() > 3) {
            fail(QStringLiteral("expected column[.asc|.desc][.nullsfirst|.nullslast]"));
        }
        for (int i = 1; i < pieces.size(); ++i) {
            const QString &modifier = pieces.at(i);
            // A direction is accepted only as the second piece, and a nulls modifier only once, so
            // "name.nullsfirst.desc" and "name.nullsfirst.nullslast" both fail. An empty item, as
            // in "a,,b", fails on its empty column.
            if ((modifier == QLatin1String("asc") || modifier == QLatin1String("desc")) && i == 1) {
                term.descending = modifier == QLatin1String("desc");
            } else if (modifier == QLatin1String("nullsfirst") && term.nulls == Nulls::Default) {
                term.nulls = Nulls::First;
            } else if (modifier == QLatin1String("nullslast") && term.nulls == Nulls::Default) {
                term.nulls = Nulls::Last;
            } else {
                fail(QStringLiteral("unexpected \"%1\"").arg(modifier));
            }
        }
        terms.push_back(term);
    }
    return terms;
}

} // namespace lumivra::rest
