#include "functions/account/AccountFunctions.h"

#include "functions/account/FunctionInput.h"

#include <QJsonObject>

namespace lumivra::functions::account {

QCoro::Task<FunctionResult> parentAddChild(FunctionContext ctx)
{
    const QJsonObject body = ctx.object();
    const QString parentId = requireCallerId(ctx, QStringLiteral("parent_id"));
    const QString mode = text(body, QStringLiteral("mode"));
    if (mode == QLatin1String("link")) {
        // The child accepts in the app before the parent sees more than the name.
        if (text(body, QStringLiteral("code")).trimmed().isEmpty()) {
            throw FunctionError(400, QStringLiteral("Enter your child's code."));
        }
        co_return co_await requestLink(ctx, QStringLiteral("parent"), text(body, QStringLiteral("code")), std::nullopt,
                                       std::nullopt);
    }
    if (mode != QLatin1String("create")) {
        throw FunctionError(400, QStringLiteral("Choose \"link\" or \"create\"."));
    }
    // The parent made this account, so it is linked at once. The password is
    // used exactly as typed.
    const db::PgResult child = co_await callService(
        ctx, "select private.parent_create_child($1, $2, $3, $4)",
        db::params(parentId, text(body, QStringLiteral("child_name")), text(body, QStringLiteral("child_email")),
                   text(body, QStringLiteral("child_password"))));
    co_return FunctionResult::ok(
        QJsonObject{{QStringLiteral("status"), QStringLiteral("linked")}, {QStringLiteral("child_id"), child.text(0, 0)}});
}

QCoro::Task<FunctionResult> classAddStudent(FunctionContext ctx)
{
    const QJsonObject body = ctx.object();
    const QString classId = requiredId(body, QStringLiteral("class_id"));
    co_return co_await requestLink(ctx, QStringLiteral("class"), text(body, QStringLiteral("code")), std::nullopt, classId);
}

} // namespace lumivra::functions::account
