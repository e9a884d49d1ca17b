#include "functions/account/AccountFunctions.h"

#include "functions/account/FunctionInput.h"

#include <QJsonObject>

namespace lumivra::functions::account {

QCoro::Task<FunctionResult> schoolAddMember(FunctionContext ctx)
{
    const QJsonObject body = ctx.object();
    const QString schoolId = requireCallerId(ctx, QStringLiteral("school_id"));
    const QString mode = text(body, QStringLiteral("mode"));
    if (mode == QLatin1String("link")) {
        // The member accepts in the app before the school sees more than the name.
        co_return co_await requestLink(ctx, QStringLiteral("school"), text(body, QStringLiteral("code")),
                                       text(body, QStringLiteral("role")), std::nullopt);
    }
    if (mode != QLatin1String("create")) {
        throw FunctionError(400, QStringLiteral("Choose \"link\" or \"create\"."));
    }
    // The school made this account, so it joins the roster at once.
    const db::PgResult member = co_await callService(
        ctx, "select private.school_create_member($1, $2, $3, $4, $5)",
        db::params(schoolId, text(body, QStringLiteral("role")), text(body, QStringLiteral("name")),
                   text(body, QStringLiteral("email")), text(body, QStringLiteral("password"))));
    co_return FunctionResult::ok(QJsonObject{{QStringLiteral("member_id"), member.text(0, 0)}});
}

} // namespace lumivra::functions::account
