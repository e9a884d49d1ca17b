/*
 * Two signed-in handlers: one creates the caller's own profile, the other looks up an account by
 * its code. Both pass their input to private database functions through callService. Checks beyond
 * JSON types and the caller's id happen in SQL and come back through rethrowReadable's status
 * mapping.
 */
#include "functions/account/AccountFunctions.h"

#include "functions/account/FunctionInput.h"

#include <QJsonObject>

namespace lumivra::functions::account {

QCoro::Task<FunctionResult> agentCodeResolve(FunctionContext ctx)
{
    const QJsonObject body = ctx.object();
    // The body's user_id must equal the caller's id, so a caller can create only their own
    // profile.
    const QString userId = requireCallerId(ctx, QStringLiteral("user_id"));
    // The profile's e-mail is the account's own, not the one in the body.
    const db::PgResult created = co_await callService(
        ctx, "select private.create_own_profile($1, $2, $3, $4, $5, $6, $7, $8)",
        db::params(userId, text(body, QStringLiteral("role")), text(body, QStringLiteral("display_name")),
                   optionalText(body, QStringLiteral("agent_code")),
                   optionalText(body, QStringLiteral("bank_account_number")),
                   optionalText(body, QStringLiteral("ach_details")), optionalText(body, QStringLiteral("tax_number")),
                   optionalText(body, QStringLiteral("language"))));
    // The answer's created flag is the boolean in row 0, column 0 of the function's result.
    co_return FunctionResult::ok(QJsonObject{{QStringLiteral("created"), created.boolean(0, 0)}});
}

QCoro::Task<FunctionResult> resolveCode(FunctionContext ctx)
{
    const QJsonObject body = ctx.object();
    // The code is trimmed before both the empty check and the lookup.
    const QString code = text(body, QStringLiteral("code")).trimmed();
    if (code.isEmpty()) {
        throw FunctionError(400, QStringLiteral("Enter a code."));
    }
    // Counted against the same per-caller code limit as link requests, before the database is
    // asked.
    co_await countCodeAttempt(ctx);
    // An absent or null expected_role is passed as SQL NULL.
    const db::PgResult found = co_await callService(
        ctx, "select id, display_name from private.resolve_code($1, $2)",
        db::params(code, optionalText(body, QStringLiteral("expected_role"))));
    co_return FunctionResult::ok(
        QJsonObject{{QStringLiteral("id"), found.text(0, 0)}, {QStringLiteral("display_name"), found.text(0, 1)}});
}

} // namespace lumivra::functions::account
