#pragma once

#include "db/DbError.h"
#include "db/PgConnection.h"
#include "functions/FunctionContext.h"
#include "functions/FunctionResult.h"

#include <QJsonObject>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

namespace lumivra::functions::account {

// Reading a function's JSON body. Malformed values answer 400 {"error"}.
// A text value; std::nullopt when the key is absent or null.
std::optional<QString> optionalText(const QJsonObject &body, const QString &key);
// A text value, "" when absent or null.
QString text(const QJsonObject &body, const QString &key);
// A canonical lower-case UUID text from `key`; 400 when absent or not a UUID.
QString requiredId(const QJsonObject &body, const QString &key);
// The id in `key` must be the caller's own (403 otherwise); returns it.
QString requireCallerId(const FunctionContext &ctx, const QString &key);

// Turns a refusal raised by the database into the function's answer: the
// message is meant for the user, the status follows the SQLSTATE.
[[noreturn]] void rethrowReadable(const db::DbError &error);

// Counts one code lookup of the caller (every code-taking function does so
// before it looks): over the limit, 429 with Retry-After. The count is kept in
// the database, so it holds across request threads and server instances, and
// is committed before the lookup so failed guesses count too.
QCoro::Task<void> countCodeAttempt(FunctionContext ctx);

// Asks the account with `code` to link (see private.request_link): counts the
// attempt, then answers {"status": "pending" | "linked", "request_id", "display_name"}.
QCoro::Task<FunctionResult> requestLink(FunctionContext ctx, QString kind, QString code, std::optional<QString> memberRole,
                                        std::optional<QString> classId);

// Runs one statement in a service transaction and commits; a refusal rolls
// everything back and is rethrown readable.
QCoro::Task<db::PgResult> callService(FunctionContext ctx, QByteArray sql, db::PgParams params);

} // namespace lumivra::functions::account
