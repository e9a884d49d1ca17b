#pragma once

#include "rest/Filter.h"
#include "rest/OrderTerm.h"
#include "rest/SelectParser.h"

#include <QStringList>
#include <QUrlQuery>

#include <optional>
#include <vector>

namespace lumivra::rest {

// The query string of a table request: select, filters, order, paging and
// the upsert target. Parse errors throw RestError (PGRST100).
struct RequestQuery {
    std::vector<SelectItem> select; // empty = all columns
    std::vector<Filter> filters;
    std::vector<OrderTerm> order;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    QStringList onConflict;
    QStringList columns; // "columns=" limits which body keys are inserted

    static RequestQuery parse(const QUrlQuery &query);
    // Query items in order, percent-decoded ('+' stays a plus sign).
    static QList<QPair<QString, QString>> items(const QUrlQuery &query);
    static bool isReserved(const QString &key);
};

} // namespace lumivra::rest
