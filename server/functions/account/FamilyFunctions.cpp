#include "functions/account/AccountFunctions.h"

#include "functions/account/FunctionInput.h"

#include <QJsonObject>

namespace lumivra::functions::account {

QCoro::Task<FunctionResult> parentAddChild(FunctionContext ctx)
{
    const QJsonObject body = ctx.object();
    const QString parentId = requireCallerId(ctx, QStringLiteral("parent_id"));
    const QString mode = text(body, QStringLiteral("mode"));
    db::PgResult child;
    if (mode == QLatin1String("link")) {
        const QString code = text(body, QStringLiteral("code")).trimmed();
        if (code.isEmpty()) {
            throw FunctionError(400, QStringLiteral("Enter your child's code."));
        }
        child = co_await callService(ctx, "select private.parent_link_child($1, $2)", db::params(parentId, code));
    } else if (mode == QLatin1String("create")) {
        // The password is used exactly as typed.
        child = co_await callService(ctx, "select private.parent_create_child($1, $2, $3, $4)",
                                     db::params(parentId, text(body, QStringLiteral("child_name")),
                                                text(body, QStringLiteral("child_email")),
                                                text(body, QStringLiteral("child_password"))));
    } else {
        throw FunctionError(400, QStringLiteral("Choose \"link\" or \"create\"."));
    }
    co_return FunctionResult::ok(QJsonObject{{QStringLiteral("child_id"), child.text(0, 0)}});
}

QCoro::Task<FunctionResult> deleteChildAccount(FunctionContext ctx)
{
    const QString childId = requiredId(ctx.object(), QStringLiteral("child_id"));
    co_await callService(ctx, "select * from private.delete_child_account($1, $2)", db::params(ctx.userId(), childId));
    co_return FunctionResult::ok();
}

} // namespace lumivra::functions::account
