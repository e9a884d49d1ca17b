#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra::auth {

// HS256 JSON Web Tokens. Verification pins the algorithm: any header whose
// "alg" is not exactly "HS256" is refused, whatever its signature.
class Jwt final {
public:
    static QByteArray sign(const QJsonObject &claims, const QByteArray &secret);

    enum class Failure { Malformed, BadAlgorithm, BadSignature, Expired, NotYetValid };
    struct Verified {
        std::optional<QJsonObject> claims;
        Failure failure = Failure::Malformed;
    };
    // Leeway for clocks that disagree a little, on "exp" and "nbf".
    static constexpr qint64 kClockSkewSeconds = 30;
    // Checks shape, algorithm, signature and "exp"/"nbf" (with `skewSeconds` of leeway).
    static Verified verify(const QByteArray &token, const QByteArray &secret, qint64 nowSeconds,
                           qint64 skewSeconds = kClockSkewSeconds);

    // The project's public client key: {"role": "anon"} signed with the secret.
    static QByteArray anonKey(const QByteArray &secret);
};

} // namespace lumivra::auth
