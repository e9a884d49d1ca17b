/*
 * Shared input and database helpers for the account handlers. The body readers turn wrong JSON
 * types or bad ids into 400 FunctionErrors before any database work. callService runs one
 * statement in its own service transaction, and rethrowReadable maps a database refusal to an HTTP
 * status. requestLink chains the empty-code check, countCodeAttempt and private.request_link.
 * Because the attempt counter commits in its own transaction before the lookup starts, a rejected
 * code still counts.
 */
#include "functions/account/FunctionInput.h"

#include "auth/Accounts.h"
#include "db/PgTransaction.h"
#include "functions/FunctionResult.h"

#include <QJsonValue>
#include <QUuid>

namespace lumivra::functions::account {

std::optional<QString> optionalText(const QJsonObject &body, const QString &key)
{
    const QJsonValue value = body.value(key);
    // Absent and JSON null are treated alike; a number, boolean, array or object is refused, not
    // converted.
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    if (!value.isString()) {
        throw FunctionError(400, QStringLiteral("\"%1\" must be text.").arg(key));
    }
    return value.toString();
}

QString text(const QJsonObject &body, const QString &key) { return optionalText(body, key).value_or(QString()); }

QString requiredId(const QJsonObject &body, const QString &key)
{
    // Braced or unbraced text in any case parses; malformed text gives a null QUuid and so a 400,
    // and the id is returned lower-case without braces.
    const QUuid id = QUuid::fromString(text(body, key).trimmed());
    if (id.isNull()) {
        throw FunctionError(400, QStringLiteral("\"%1\" must be an account id.").arg(key));
    }
    return id.toString(QUuid::WithoutBraces);
}

QString requireCallerId(const FunctionContext &ctx, const QString &key)
{
    const QString id = requiredId(ctx.object(), key);
    // requiredId always returns lower case, so the caller's id is lowered before the comparison.
    if (id != ctx.userId().toLower()) {
        throw FunctionError(403, QStringLiteral("You can only do this for your own account."));
    }
    return id;
}

void rethrowReadable(const db::DbError &error)
{
    const QString &state = error.sqlState;
    // SQLSTATEs starting with LA go to the auth layer's own mapping; if that call returns, the
    // checks below still apply.
    if (state.startsWith(QLatin1String("LA"))) {
        auth::rethrowAsAuthError(error);
    }
    // Standard PostgreSQL codes: 42501 (insufficient privilege) becomes 403, P0002 (no data found)
    // 404 and 23505 (unique violation) 409, each keeping the database's message.
    if (state == QLatin1String("42501")) {
        throw FunctionError(403, error.message);
    }
    if (state == QLatin1String("P0002")) {
        throw FunctionError(404, error.message);
    }
    if (state == QLatin1String("23505")) {
        throw FunctionError(409, error.message);
    }
    // P0001 (plain RAISE EXCEPTION), 22023 (invalid parameter), 22001 (string too long) and 23514
    // (check violation) all become 400.
    if (state == QLatin1String("P0001") || state == QLatin1String("22023") || state == QLatin1String("22001")
        || state == QLatin1String("23514")) {
        throw FunctionError(400, error.message);
    }
    // Any other state is rethrown as the original DbError, not as a FunctionError.
    throw error;
}

namespace {
// At most 60 code attempts per caller in each 600-second window, both passed to
// private.take_attempt.
constexpr int kCodeAttempts = 60;
constexpr int kCodeWindowSeconds = 600;
} // namespace

QCoro::Task<void> countCodeAttempt(FunctionContext ctx)
{
    const db::PgResult wait = co_await callService(
        ctx, "select private.take_attempt($1, 'code', $2, $3)",
        db::params(ctx.userId(), kCodeAttempts, kCodeWindowSeconds));
    // The answer is the number of seconds to wait. Text that is not a number reads as 0, so it
    // lets the attempt through just as 0 does.
    const int seconds = wait.text(0, 0).toInt();
    if (seconds > 0) {
        throw FunctionError(429, QStringLiteral("Too many codes tried. Please wait a few minutes and try again."),
                            seconds);
    }
}

QCoro::Task<FunctionResult> requestLink(FunctionContext ctx, QString kind, QString code, std::optional<QString> memberRole,
                                        std::optional<QString> classId)
{
    code = code.trimmed();
    if (code.isEmpty()) {
        throw FunctionError(400, QStringLiteral("Enter a code."));
    }
    // Counting comes after the empty-code check, so a blank code uses no attempt.
    co_await countCodeAttempt(ctx);
    const db::PgResult asked = co_await callService(
        ctx, "select status, request_id, display_name from private.request_link($1, $2, $3, $4, $5)",
        db::params(kind, ctx.userId(), code, memberRole, classId));
    // Row 0 holds status, request_id and display_name; a SQL NULL request_id becomes JSON null,
    // not an empty string.
    QJsonObject answer{{QStringLiteral("status"), asked.text(0, 0)},
                       {QStringLiteral("display_name"), asked.text(0, 2)}};
    answer.insert(QStringLiteral("request_id"),
                  asked.isNull(0, 1) ? QJsonValue() : QJsonValue(asked.text(0, 1)));
    co_return FunctionResult::ok(answer);
}

QCoro::Task<db::PgResult> callService(FunctionContext ctx, QByteArray sql, db::PgParams params)
{
    // The error is caught into failure and handled after the catch block, because co_await is not
    // allowed inside a handler and rollback must be awaited.
    auto tx = co_await ctx.serviceTransaction();
    std::optional<db::DbError> failure;
    db::PgResult result;
    try {
        result = co_await tx.exec(sql, std::move(params));
    } catch (const db::DbError &error) {
        failure = error;
    }
    if (failure) {
        co_await tx.rollback();
        // rethrowReadable never returns, so commit is reached only when exec succeeded.
        rethrowReadable(*failure);
    }
    co_await tx.commit();
    co_return result;
}

} // namespace lumivra::functions::account
