#pragma once

#include "rest/Schema.h"
#include "rest/Statement.h"

#include <QJsonObject>

namespace lumivra::rest {

// A call of a function of schema public with named arguments.
struct RpcCall {
    Statement statement;
    bool returnsSet = false;
    bool returnsVoid = false;
};

// Chooses the overload whose argument names fit `argumentNames` (every
// argument without a default given, nothing unknown) and builds
// `fn(a := ..., b := ...)` with the values read from the JSON object
// `argumentsJson` and converted to the declared types inside PostgreSQL.
// Throws RestError PGRST202 (404) when none fits, PGRST203 (300) when
// several do.
RpcCall buildRpc(const Schema &schema, const QString &function, const QStringList &argumentNames,
                 const QByteArray &argumentsJson);

} // namespace lumivra::rest
