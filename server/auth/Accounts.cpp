/*
 * Account helpers that run the auth.* SQL functions inside the caller's transaction and turn their
 * refusals into AuthError. Ids are checked as UUIDs before any query, so a malformed id ends as
 * false or nullopt without touching the transaction.
 */
#include "auth/Accounts.h"

#include <QJsonDocument>
#include <QUuid>

namespace lumivra::auth {

QString normalizeEmail(const QString &email) { return email.trimmed().toLower(); }

void rethrowAsAuthError(const db::DbError &error)
{
    const QString &state = error.sqlState;
    // Custom SQLSTATEs map to a status and code; the database's message is passed on as the
    // readable text, and any other state is rethrown unchanged.
    if (state == QLatin1String("LA001")) {
        throw AuthError(422, QStringLiteral("weak_password"), error.message);
    }
    if (state == QLatin1String("LA002")) {
        throw AuthError(422, QStringLiteral("user_already_exists"), error.message);
    }
    if (state == QLatin1String("LA003")) {
        throw AuthError(400, QStringLiteral("email_address_invalid"), error.message);
    }
    if (state == QLatin1String("LA004")) {
        throw AuthError(400, QStringLiteral("otp_expired"), error.message);
    }
    if (state == QLatin1String("LA005")) {
        throw AuthError(422, QStringLiteral("same_password"), error.message);
    }
    throw error;
}

QCoro::Task<QString> createAccount(db::Transaction &tx, QString email, QString password,
                                   QJsonObject userMetadata)
{
    // An empty metadata object serializes as {} and is cast to jsonb in the query.
    const QByteArray metadata = QJsonDocument(userMetadata).toJson(QJsonDocument::Compact);
    db::PgParams arguments = db::params(email, password, metadata);
    db::PgResult result;
    try {
        result = co_await tx.exec("select auth.create_user($1, $2, $3::jsonb)::text", std::move(arguments));
    } catch (const db::DbError &error) {
        rethrowAsAuthError(error);
    }
    co_return result.text(0, 0);
}

QCoro::Task<bool> deleteAccount(db::Transaction &tx, QString userId)
{
    // Refusing a non-UUID here keeps the ::uuid cast from raising an error, which would abort the
    // caller's transaction.
    if (QUuid::fromString(userId).isNull()) {
        co_return false;
    }
    const db::PgResult result = co_await tx.exec("select auth.delete_user($1::uuid)", db::params(userId));
    co_return result.boolean(0, 0);
}

QCoro::Task<std::optional<QJsonObject>> accountJson(db::Transaction &tx, QString userId)
{
    if (QUuid::fromString(userId).isNull()) {
        co_return std::nullopt;
    }
    const db::PgResult result = co_await tx.exec("select auth.user_json($1::uuid)::text", db::params(userId));
    // No row and a SQL null both mean there is no such account.
    if (result.rows() == 0 || result.isNull(0, 0)) {
        co_return std::nullopt;
    }
    // Bytes that do not hold a JSON object give an empty object, not nullopt.
    co_return QJsonDocument::fromJson(result.raw(0, 0)).object();
}

} // namespace lumivra::auth
