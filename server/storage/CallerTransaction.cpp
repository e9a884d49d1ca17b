/*
 * Opens a transaction and sets the database role and JWT claims for it, taken either from the
 * caller or fixed to service_role.
 */
#include "storage/CallerTransaction.h"

#include <QJsonDocument>

namespace lumivra::storage {

QCoro::Task<void> beginAsCaller(db::PgConnection &connection, const auth::Caller &caller)
{
    co_await connection.exec(QByteArrayLiteral("begin"));
    const QByteArray claims = QJsonDocument(caller.claims).toJson(QJsonDocument::Compact);
    // The third set_config argument true limits both settings to this transaction, so begin must
    // come first.
    co_await connection.exec(
        QByteArrayLiteral("select set_config('role', $1, true), set_config('request.jwt.claims', $2, true)"),
        db::params(caller.role, claims));
}

QCoro::Task<void> beginAsService(db::PgConnection &connection)
{
    co_await connection.exec(QByteArrayLiteral("begin"));
    co_await connection.exec(QByteArrayLiteral(
        "select set_config('role', 'service_role', true), set_config('request.jwt.claims', '{\"role\":\"service_role\"}', true)"));
}

} // namespace lumivra::storage
