#pragma once

#include "http/HttpRequest.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra::auth {

// Who is calling, taken from the request's bearer token (or "apikey" header).
// `role` is the database role the request runs as: "anon", "authenticated" or
// "service_role". `claims` is what the database sees as request.jwt.claims.
struct Caller {
    QString role;
    QString userId; // empty for anon
    QString email;
    QJsonObject claims;
    QByteArray claimsJson; // the claims as compact JSON, as request.jwt.claims takes them

    [[nodiscard]] bool isAnonymous() const { return role == QLatin1String("anon"); }
    [[nodiscard]] bool isSignedIn() const { return !userId.isEmpty(); }
};

struct CallerResult {
    std::optional<Caller> caller;
    QString error; // readable reason when caller is empty (answer 401 with it)
};

// Verifies the token (HS256 only, expiry with 30 s skew) and maps it to a caller.
// A subject must be a UUID, and a user's token ("authenticated") must carry
// "aud": "authenticated".
// No token at all is refused too: every request carries at least the anon key.
CallerResult resolveCaller(const http::HttpRequest &request, const QByteArray &jwtSecret, qint64 nowSeconds);

} // namespace lumivra::auth
