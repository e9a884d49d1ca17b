#pragma once

#include "db/PgConnection.h"

#include <QByteArray>

namespace lumivra::rest {

// One SQL statement answering a request. With `returnsBody` its single
// result row is (JSON text, row count); otherwise the affected-row count
// is all it gives.
struct Statement {
    QByteArray sql;
    db::PgParams params;
    bool returnsBody = true;
};

} // namespace lumivra::rest
