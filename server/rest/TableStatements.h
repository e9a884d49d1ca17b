#pragma once

#include "rest/Prefer.h"
#include "rest/RequestQuery.h"
#include "rest/Schema.h"
#include "rest/Statement.h"

namespace lumivra::rest {

// SQL for the table verbs. Each throws RestError for unknown names, bad
// bodies or bad query strings; nothing from the request enters the SQL text
// except names found in the schema (quoted).
Statement buildRead(const Schema &schema, const QString &table, const RequestQuery &query);
Statement buildInsert(const Schema &schema, const QString &table, const RequestQuery &query,
                      const QByteArray &body, const Prefer &prefer);
Statement buildUpdate(const Schema &schema, const QString &table, const RequestQuery &query,
                      const QByteArray &body, const Prefer &prefer);
Statement buildDelete(const Schema &schema, const QString &table, const RequestQuery &query,
                      const Prefer &prefer);

} // namespace lumivra::rest
