#pragma once

#include "auth/Caller.h"
#include "app/ServerContext.h"
#include "auth/RateLimiter.h"
#include "db/PgTransaction.h"
#include "http/HttpRequest.h"
#include "http/HttpResponse.h"

#include <QJsonObject>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>


namespace lumivra::auth {

// Accounts and sessions under /auth/v1 (sign-up, sign-in, refresh, sign-out,
// the current user). A session answer is
//   {"access_token", "token_type": "bearer", "expires_in": 3600, "expires_at": <unix s>,
//    "refresh_token", "user": {"id", "aud", "role", "email", "email_confirmed_at",
//    "confirmed_at", "phone", "last_sign_in_at", "app_metadata", "user_metadata",
//    "identities", "created_at", "updated_at", "is_anonymous"}}
// Errors: see AuthReplies.h.
class AuthService final {
public:
    explicit AuthService(ServerContext server);

    QCoro::Task<http::HttpResponse> signUp(http::HttpRequest request);
    QCoro::Task<http::HttpResponse> token(http::HttpRequest request);
    QCoro::Task<http::HttpResponse> logout(http::HttpRequest request);
    QCoro::Task<http::HttpResponse> user(http::HttpRequest request);
    QCoro::Task<http::HttpResponse> updateUser(http::HttpRequest request);

    static constexpr qint64 kAccessTokenSeconds = 3600;

private:
    QCoro::Task<http::HttpResponse> passwordGrant(QJsonObject body);
    QCoro::Task<http::HttpResponse> refreshGrant(QJsonObject body);
    // The caller of a user endpoint with a live session, or a 401/403 reply.
    QCoro::Task<std::optional<Caller>> sessionCaller(const http::HttpRequest &request, db::PgTransaction &tx,
                                                     http::HttpResponse *refusal);
    QCoro::Task<db::PgTransaction> serviceTransaction();
    http::HttpResponse sessionReply(int status, const QJsonObject &user, const QString &sessionId,
                                    const QByteArray &refreshToken) const;

    ServerContext m_server;
    std::shared_ptr<RateLimits> m_limits;
};

// A new random refresh token and the hash kept in the database.
QByteArray newOpaqueToken();
QByteArray tokenHash(const QByteArray &token);

} // namespace lumivra::auth
