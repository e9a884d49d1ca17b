#include "functions/account/FunctionInput.h"

#include "auth/Accounts.h"
#include "db/Transaction.h"
#include "functions/FunctionResult.h"

#include <QJsonValue>
#include <QUuid>

namespace lumivra::functions::account {

std::optional<QString> optionalText(const QJsonObject &body, const QString &key)
{
    const QJsonValue value = body.value(key);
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
    const QUuid id = QUuid::fromString(text(body, key).trimmed());
    if (id.isNull()) {
        throw FunctionError(400, QStringLiteral("\"%1\" must be an account id.").arg(key));
    }
    return id.toString(QUuid::WithoutBraces);
}

QString requireCallerId(const FunctionContext &ctx, const QString &key)
{
    const QString id = requiredId(ctx.object(), key);
    if (id != ctx.userId().toLower()) {
        throw FunctionError(403, QStringLiteral("You can only do this for your own account."));
    }
    return id;
}

void rethrowReadable(const db::DbError &error)
{
    const QString &state = error.sqlState;
    if (state.startsWith(QLatin1String("LA"))) {
        auth::rethrowAsAuthError(error);
    }
    if (state == QLatin1String("42501")) {
        throw FunctionError(403, error.message);
    }
    if (state == QLatin1String("P0002")) {
        throw FunctionError(404, error.message);
    }
    if (state == QLatin1String("23505")) {
        throw FunctionError(409, error.message);
    }
    if (state == QLatin1String("P0001") || state == QLatin1String("22023") || state == QLatin1String("22001")
        || state == QLatin1String("23514")) {
        throw FunctionError(400, error.message);
    }
    throw error;
}

QCoro::Task<db::PgResult> callService(FunctionContext ctx, QByteArray sql, db::PgParams params)
{
    auto tx = co_await ctx.serviceTransaction();
    std::optional<db::DbError> failure;
    db::PgResult result;
    try {
        result = co_await tx.execAndCommit(std::move(sql), std::move(params));
    } catch (const db::DbError &error) {
        failure = error; // already rolled back
    }
    if (failure) {
        rethrowReadable(*failure);
    }
    co_return result;
}

} // namespace lumivra::functions::account
