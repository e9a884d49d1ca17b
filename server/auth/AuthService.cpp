/*
 * Handles the /auth/v1 account and session requests by checking in-memory rate limits, parsing the
 * JSON body and running auth.* database functions in one service transaction, which is committed
 * before answering or rolled back with an error reply. Sign-up, password grant and refresh all end
 * in sessionReply, which signs a one-hour HS256 access token and returns an opaque refresh token
 * whose SHA-256 hash alone is passed to the database. Logout, user and updateUser first pass
 * through sessionCaller, which checks the bearer token and its session inside the same
 * transaction. The limiters are the RateLimits the ServerContext hands out, held by shared
 * pointer.
 */
#include "auth/AuthService.h"

#include "config/ServerConfig.h"
#include "db/PgPool.h"
#include "auth/Accounts.h"
#include "auth/AuthReplies.h"
#include "auth/Jwt.h"
#include "auth/SessionGate.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUuid>

namespace lumivra::auth {

namespace {

// Shared by every password-grant refusal, whether a field is missing or auth.verify_password
// returns null, so those replies read the same.
const QString kInvalidCredentials = QStringLiteral("Invalid login credentials");

// An empty or whitespace-only body counts as an empty object, so requests with no fields still
// proceed; anything that is not a JSON object (an array, a bare number, a syntax error) gives
// nullopt, which callers answer with badJson.
std::optional<QJsonObject> jsonObject(const QByteArray &body)
{
    if (body.trimmed().isEmpty()) {
        return QJsonObject();
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

http::HttpResponse badJson()
{
    return authErrorReply(400, QStringLiteral("bad_json"), QStringLiteral("Could not read the request body as JSON."));
}

} // namespace

// Fills 32 bytes from the system generator, written as eight 32-bit words, and encodes them as
// unpadded base64url: 256 bits become a 43-character token usable in JSON and URLs.
QByteArray newOpaqueToken()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data() + bytes.size()));
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Hex SHA-256 of the token text, always 64 characters; only this value is sent to the database, so
// a stored row never holds a usable token.
QByteArray tokenHash(const QByteArray &token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex();
}

AuthService::AuthService(ServerContext server)
    : m_server(server), m_limits(server.rateLimits())
{
}

// Every handler here works under the service settings, which CallerTransactions.h describes as
// bypassing row-level security, so each query must itself be limited to the caller's user id.
QCoro::Task<db::Transaction> AuthService::serviceTransaction()
{
    co_return co_await db::Transaction::begin(m_server.pool(), db::TransactionSettings::service());
}

// The claims come from the account JSON: sub, email and both metadata objects are copied from it,
// while role and aud are fixed to authenticated and amr records a password sign-in at the current
// time. For example, at now = 1000 the token carries iat 1000 and exp 4600, and the reply's
// expires_at is the same 4600, so client and token agree on the deadline. The refresh token is
// returned in plain text only here.
http::HttpResponse AuthService::sessionReply(int status, const QJsonObject &user, const QString &sessionId,
                                             const QByteArray &refreshToken) const
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 expiresAt = now + kAccessTokenSeconds;
    const QString issuer = m_server.publicUrl()
                           + QStringLiteral("/auth/v1");
    const QJsonObject claims{
        {QStringLiteral("iss"), issuer},
        {QStringLiteral("sub"), user.value(QStringLiteral("id"))},
        {QStringLiteral("aud"), QStringLiteral("authenticated")},
        {QStringLiteral("exp"), expiresAt},
        {QStringLiteral("iat"), now},
        {QStringLiteral("email"), user.value(QStringLiteral("email"))},
        {QStringLiteral("phone"), QString()},
        {QStringLiteral("app_metadata"), user.value(QStringLiteral("app_metadata"))},
        {QStringLiteral("user_metadata"), user.value(QStringLiteral("user_metadata"))},
        {QStringLiteral("role"), QStringLiteral("authenticated")},
        {QStringLiteral("aal"), QStringLiteral("aal1")},
        {QStringLiteral("amr"), QJsonArray{QJsonObject{{QStringLiteral("method"), QStringLiteral("password")},
                                                      {QStringLiteral("timestamp"), now}}}},
        {QStringLiteral("session_id"), sessionId},
        {QStringLiteral("is_anonymous"), false}};
    return http::HttpResponse::json(
        status, QJsonObject{{QStringLiteral("access_token"), QString::fromLatin1(Jwt::sign(claims, m_server.config().jwtSecret))},
                            {QStringLiteral("token_type"), QStringLiteral("bearer")},
                            {QStringLiteral("expires_in"), kAccessTokenSeconds},
                            {QStringLiteral("expires_at"), expiresAt},
                            {QStringLiteral("refresh_token"), QString::fromLatin1(refreshToken)},
                            {QStringLiteral("user"), user}});
}

QCoro::Task<http::HttpResponse> AuthService::signUp(http::HttpRequest request)
{
    // Counted per client key before the body is parsed, so malformed requests also use up the
    // sign-up window.
    if (!m_limits->signUps.allow(clientKey(request), QDateTime::currentMSecsSinceEpoch())) {
        co_return authErrorReply(429, QStringLiteral("over_request_rate_limit"), tooManyRequestsMessage());
    }
    const auto body = jsonObject(request.body);
    if (!body) {
        co_return badJson();
    }
    const QString email = body->value(QStringLiteral("email")).toString();
    const QString password = body->value(QStringLiteral("password")).toString();
    // Only emptiness after normalizeEmail is tested here; any further rule on the address is left
    // to createAccount, whose AuthError becomes the reply.
    if (normalizeEmail(email).isEmpty()) {
        co_return authErrorReply(400, QStringLiteral("validation_failed"), QStringLiteral("Email address is required."));
    }
    // An empty password is 422 weak_password rather than 400; no other strength rule is applied in
    // this method.
    if (password.isEmpty()) {
        co_return authErrorReply(422, QStringLiteral("weak_password"), QStringLiteral("Signup requires a valid password"));
    }
    const QJsonObject metadata = body->value(QStringLiteral("data")).toObject();

    auto tx = co_await serviceTransaction();
    QString userId;
    std::optional<AuthError> refusal;
    // The error is only recorded inside the handler because co_await is not allowed in a catch
    // block; the rollback is awaited after the try.
    try {
        userId = co_await createAccount(tx, email, password, metadata);
    } catch (const AuthError &error) {
        refusal = error;
    }
    if (refusal) {
        co_await tx.rollback();
        co_return authErrorReply(*refusal);
    }
    const QByteArray refreshToken = newOpaqueToken();
    const db::PgResult session = co_await tx.exec("select auth.start_session($1::uuid, $2)::text",
                                                  db::params(userId, tokenHash(refreshToken)));
    const auto user = co_await accountJson(tx, userId);
    co_await tx.commit();
    // A missing account row becomes an empty user object rather than an error; session.text(0, 0)
    // is the id auth.start_session returned.
    co_return sessionReply(200, user.value_or(QJsonObject()), session.text(0, 0), refreshToken);
}

// The grant type is read from the query string and the credentials from the body; the body is
// parsed first, so an unknown grant with bad JSON gets bad_json, not unsupported_grant_type.
QCoro::Task<http::HttpResponse> AuthService::token(http::HttpRequest request)
{
    const QString grant = request.query.queryItemValue(QStringLiteral("grant_type"));
    const auto body = jsonObject(request.body);
    if (!body) {
        co_return badJson();
    }
    if (grant == QLatin1String("password")) {
        if (!m_limits->signIns.allow(clientKey(request), QDateTime::currentMSecsSinceEpoch())) {
            co_return authErrorReply(429, QStringLiteral("over_request_rate_limit"), tooManyRequestsMessage());
        }
        // Once an account has had too many wrong passwords, even the right one
        // waits for the window to pass: the answer must not tell them apart.
        const QString account = normalizeEmail(body->value(QStringLiteral("email")).toString());
        if (m_limits->failedSignIns.exhausted(account, QDateTime::currentMSecsSinceEpoch())) {
            co_return authErrorReply(429, QStringLiteral("over_request_rate_limit"), tooManyRequestsMessage());
        }
        http::HttpResponse reply = co_await passwordGrant(*body);
        // Only a 400 from passwordGrant counts against the account. With a limit of 5, five wrong
        // passwords in one window make the sixth request 429 even with the right password; with
        // the default accountFailures of 0 the limiter never blocks.
        if (reply.status == 400) {
            m_limits->failedSignIns.allow(account, QDateTime::currentMSecsSinceEpoch());
        }
        co_return reply;
    }
    if (grant == QLatin1String("refresh_token")) {
        co_return co_await refreshGrant(*body);
    }
    co_return authErrorReply(400, QStringLiteral("unsupported_grant_type"),
                             QStringLiteral("Unsupported grant type. Use password or refresh_token."),
                             QStringLiteral("unsupported_grant_type"));
}

// The email goes to auth.verify_password as given, not normalised; a null result covers any failed
// check and gets the same reply as missing fields.
QCoro::Task<http::HttpResponse> AuthService::passwordGrant(QJsonObject body)
{
    const QString email = body.value(QStringLiteral("email")).toString();
    const QString password = body.value(QStringLiteral("password")).toString();
    if (normalizeEmail(email).isEmpty() || password.isEmpty()) {
        co_return authErrorReply(400, QStringLiteral("invalid_credentials"), kInvalidCredentials,
                                 QStringLiteral("invalid_grant"));
    }
    auto tx = co_await serviceTransaction();
    const db::PgResult verified = co_await tx.exec("select auth.verify_password($1, $2)::text",
                                                   db::params(email, password));
    if (verified.isNull(0, 0)) {
        co_await tx.rollback();
        co_return authErrorReply(400, QStringLiteral("invalid_credentials"), kInvalidCredentials,
                                 QStringLiteral("invalid_grant"));
    }
    const QString userId = verified.text(0, 0);
    const QByteArray refreshToken = newOpaqueToken();
    const db::PgResult session = co_await tx.exec("select auth.start_session($1::uuid, $2)::text",
                                                  db::params(userId, tokenHash(refreshToken)));
    const auto user = co_await accountJson(tx, userId);
    co_await tx.commit();
    co_return sessionReply(200, user.value_or(QJsonObject()), session.text(0, 0), refreshToken);
}

// The presented token's hash is swapped for the new token's hash in one database call, which
// reports status, user id and family. The new token is made first so its hash can be passed in,
// and is returned to the client only when status is ok.
QCoro::Task<http::HttpResponse> AuthService::refreshGrant(QJsonObject body)
{
    const QByteArray presented = body.value(QStringLiteral("refresh_token")).toString().toLatin1();
    if (presented.isEmpty()) {
        co_return authErrorReply(400, QStringLiteral("refresh_token_not_found"),
                                 QStringLiteral("Invalid Refresh Token: Refresh Token Not Found"),
                                 QStringLiteral("invalid_grant"));
    }
    const QByteArray refreshToken = newOpaqueToken();
    auto tx = co_await serviceTransaction();
    const db::PgResult rotated = co_await tx.exec(
        "select status, user_id::text, family::text from auth.rotate_refresh_token($1, $2)",
        db::params(tokenHash(presented), tokenHash(refreshToken)));
    const QString status = rotated.text(0, 0);
    if (status != QLatin1String("ok")) {
        // A reused token has just revoked its family: keep that.
        co_await tx.commit();
        // Any status other than ok or reused is answered as not found.
        if (status == QLatin1String("reused")) {
            co_return authErrorReply(400, QStringLiteral("refresh_token_already_used"),
                                     QStringLiteral("Invalid Refresh Token: Already Used"),
                                     QStringLiteral("invalid_grant"));
        }
        co_return authErrorReply(400, QStringLiteral("refresh_token_not_found"),
                                 QStringLiteral("Invalid Refresh Token: Refresh Token Not Found"),
                                 QStringLiteral("invalid_grant"));
    }
    const QString userId = rotated.text(0, 1);
    // The family is used as the session id of the new access token, so a refreshed token keeps the
    // session that sessionCaller later checks.
    const QString sessionId = rotated.text(0, 2);
    const auto user = co_await accountJson(tx, userId);
    co_await tx.commit();
    co_return sessionReply(200, user.value_or(QJsonObject()), sessionId, refreshToken);
}

// Verifies the bearer token directly rather than through CallerCache, then requires a user id, so
// anon and service tokens without sub get 401 no_authorization. A token with session_id needs an
// active session of that user in the caller's transaction; one without session_id skips the
// session check. Refusals are written through `refusal`, which must not be null, and the caller
// rolls back.
QCoro::Task<std::optional<Caller>> AuthService::sessionCaller(const http::HttpRequest &request,
                                                              db::Transaction &tx, http::HttpResponse *refusal)
{
    const CallerResult result = resolveCaller(request, m_server.config().jwtSecret, QDateTime::currentSecsSinceEpoch());
    if (!result.caller) {
        *refusal = authErrorReply(401, QStringLiteral("bad_jwt"), result.error);
        co_return std::nullopt;
    }
    if (!result.caller->isSignedIn()) {
        *refusal = authErrorReply(401, QStringLiteral("no_authorization"), QStringLiteral("You are not signed in."));
        co_return std::nullopt;
    }
    const QString sessionId = result.caller->claims.value(QStringLiteral("session_id")).toString();
    if (!sessionId.isEmpty()) {
        // A malformed id is refused before the query, since the $2::uuid cast would raise an error
        // inside the transaction.
        if (QUuid::fromString(sessionId).isNull()) {
            *refusal = authErrorReply(401, QStringLiteral("bad_jwt"), QStringLiteral("Invalid JWT"));
            co_return std::nullopt;
        }
        const db::PgResult active = co_await tx.exec("select auth.session_is_active($1::uuid, $2::uuid)",
                                                     db::params(result.caller->userId, sessionId));
        if (!active.boolean(0, 0)) {
            *refusal = authErrorReply(403, QStringLiteral("session_not_found"),
                                      QStringLiteral("Your session has ended. Please sign in again."));
            co_return std::nullopt;
        }
    }
    co_return result.caller;
}

QCoro::Task<http::HttpResponse> AuthService::logout(http::HttpRequest request)
{
    auto tx = co_await serviceTransaction();
    http::HttpResponse refusal;
    const auto caller = co_await sessionCaller(request, tx, &refusal);
    if (!caller) {
        co_await tx.rollback();
        co_return refusal;
    }
    QString scope = request.query.queryItemValue(QStringLiteral("scope"));
    // A missing or unknown scope becomes global.
    if (scope != QLatin1String("local") && scope != QLatin1String("others")) {
        scope = QStringLiteral("global");
    }
    const QString sessionId = caller->claims.value(QStringLiteral("session_id")).toString();
    // The session id parameter starts as SQL null and is filled only when the token carries one;
    // auth.end_sessions_named returns one row per ended session.
    db::PgParams arguments = db::params(caller->userId, std::nullopt, scope);
    if (!sessionId.isEmpty()) {
        arguments[1] = sessionId.toUtf8();
    }
    const db::PgResult ended =
        co_await tx.exec("select auth.end_sessions_named($1::uuid, $2::uuid, $3)::text", std::move(arguments));
    co_await tx.commit();
    QStringList sessions;
    for (int row = 0; row < ended.rows(); ++row) {
        sessions.append(ended.text(row, 0));
    }
    // SessionGate hears of the ended sessions only after the commit, so it is never told of an
    // ending that was rolled back.
    SessionGate::ended(sessions);
    co_return http::HttpResponse::empty(204);
}

// A valid token whose subject no longer has an account gets 403 user_not_found.
QCoro::Task<http::HttpResponse> AuthService::user(http::HttpRequest request)
{
    auto tx = co_await serviceTransaction();
    http::HttpResponse refusal;
    const auto caller = co_await sessionCaller(request, tx, &refusal);
    if (!caller) {
        co_await tx.rollback();
        co_return refusal;
    }
    const auto user = co_await accountJson(tx, caller->userId);
    co_await tx.commit();
    if (!user) {
        co_return authErrorReply(403, QStringLiteral("user_not_found"),
                                 QStringLiteral("User from sub claim in JWT does not exist"));
    }
    co_return http::HttpResponse::json(200, *user);
}

// Email, password and metadata are applied in that order in one transaction, and absent fields are
// left alone. Presence is tested with contains, so an explicit null email or password is passed on
// as an empty string; data is applied only when it is an object.
QCoro::Task<http::HttpResponse> AuthService::updateUser(http::HttpRequest request)
{
    const auto body = jsonObject(request.body);
    if (!body) {
        co_return badJson();
    }
    auto tx = co_await serviceTransaction();
    http::HttpResponse refusal;
    const auto caller = co_await sessionCaller(request, tx, &refusal);
    if (!caller) {
        co_await tx.rollback();
        co_return refusal;
    }
    const QString userId = caller->userId;
    std::optional<AuthError> failure;
    try {
        if (body->contains(QStringLiteral("email"))) {
            co_await tx.exec("select auth.set_email($1::uuid, $2)",
                             db::params(userId, body->value(QStringLiteral("email")).toString()));
        }
        if (body->contains(QStringLiteral("password"))) {
            co_await tx.exec("select auth.set_password($1::uuid, $2)",
                             db::params(userId, body->value(QStringLiteral("password")).toString()));
        }
        if (body->value(QStringLiteral("data")).isObject()) {
            const QByteArray data = QJsonDocument(body->value(QStringLiteral("data")).toObject()).toJson(QJsonDocument::Compact);
            co_await tx.exec("select auth.update_user_metadata($1::uuid, $2::jsonb)", db::params(userId, data));
        }
    } catch (const db::DbError &error) {
        try {
            rethrowAsAuthError(error);
        } catch (const AuthError &mapped) {
            failure = mapped;
        }
    }
    if (failure) {
        co_await tx.rollback();
        co_return authErrorReply(*failure);
    }
    const auto user = co_await accountJson(tx, userId);
    co_await tx.commit();
    if (!user) {
        co_return authErrorReply(403, QStringLiteral("user_not_found"),
                                 QStringLiteral("User from sub claim in JWT does not exist"));
    }
    co_return http::HttpResponse::json(200, *user);
}

} // namespace lumivra::auth
