#include "functions/account/AccountFunctions.h"

#include "functions/account/FunctionInput.h"

#include <QJsonObject>

namespace lumivra::functions::account {

QCoro::Task<FunctionResult> schoolAddMember(FunctionContext ctx)
{
    const QJsonObject body = ctx.object();
    const QString schoolId = requireCallerId(ctx, QStringLiteral("school_id"));
    if (text(body, QStringLiteral("mode")) != QLatin1String("create")) {
        throw FunctionError(400, QStringLiteral("Only \"create\" is supported; link members by their code."));
    }
    const db::PgResult member = co_await callService(
        ctx, "select private.school_create_member($1, $2, $3, $4, $5)",
        db::params(schoolId, text(body, QStringLiteral("role")), text(body, QStringLiteral("name")),
                   text(body, QStringLiteral("email")), text(body, QStringLiteral("password"))));
    co_return FunctionResult::ok(QJsonObject{{QStringLiteral("member_id"), member.text(0, 0)}});
}

} // namespace lumivra::functions::account
