/*
 * Signs and verifies compact HS256 tokens: header and claims are compact JSON in unpadded
 * base64url, joined by a dot and followed by the base64url HMAC-SHA-256 of that text under the
 * shared secret. Verification checks, in order, the three-part shape, decodable JSON objects, the
 * pinned algorithm, the signature, then exp and nbf.
 */
#include "auth/Jwt.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>

namespace lumivra::auth {

namespace {

constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray encodePart(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64(kBase64Url);
}

std::optional<QJsonObject> decodePart(const QByteArray &part)
{
    auto decoded = QByteArray::fromBase64Encoding(part, QByteArray::Base64UrlEncoding);
    if (!decoded) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*decoded, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

QByteArray signature(const QByteArray &signingInput, const QByteArray &secret)
{
    return QMessageAuthenticationCode::hash(signingInput, secret, QCryptographicHash::Sha256)
        .toBase64(kBase64Url);
}

// After the length check every byte pair is compared and the differences ORed together, so the
// loop does not stop at the first mismatch.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

} // namespace

QByteArray Jwt::sign(const QJsonObject &claims, const QByteArray &secret)
{
    const QJsonObject header{{QStringLiteral("alg"), QStringLiteral("HS256")},
                             {QStringLiteral("typ"), QStringLiteral("JWT")}};
    const QByteArray signingInput = encodePart(header) + '.' + encodePart(claims);
    return signingInput + '.' + signature(signingInput, secret);
}

Jwt::Verified Jwt::verify(const QByteArray &token, const QByteArray &secret, qint64 now, qint64 skew)
{
    const QList<QByteArray> parts = token.split('.');
    // Only header and claims must be non-empty; an empty signature part fails in the comparison.
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty()) {
        return {std::nullopt, Failure::Malformed};
    }
    const auto header = decodePart(parts[0]);
    const auto claims = decodePart(parts[1]);
    if (!header || !claims) {
        return {std::nullopt, Failure::Malformed};
    }
    // Checked before the signature, so a token naming another algorithm gets BadAlgorithm whatever
    // its signature.
    if (header->value(QStringLiteral("alg")).toString() != QLatin1String("HS256")) {
        return {std::nullopt, Failure::BadAlgorithm};
    }
    const QByteArray signingInput = parts[0] + '.' + parts[1];
    // Recomputed over the received text of the first two parts, not re-encoded JSON, so changed
    // spacing or key order breaks the match.
    if (!constantTimeEquals(signature(signingInput, secret), parts[2])) {
        return {std::nullopt, Failure::BadSignature};
    }
    const QJsonValue exp = claims->value(QStringLiteral("exp"));
    // A present exp must be a number; with 30 s of skew, exp 1000 passes at now 1030 and fails at
    // 1031, and nbf 1000 passes from now 970.
    if (!exp.isUndefined() && (!exp.isDouble() || qint64(exp.toDouble()) + skew < now)) {
        return {std::nullopt, Failure::Expired};
    }
    const QJsonValue nbf = claims->value(QStringLiteral("nbf"));
    if (!nbf.isUndefined() && (!nbf.isDouble() || qint64(nbf.toDouble()) - skew > now)) {
        return {std::nullopt, Failure::NotYetValid};
    }
    // On success failure keeps its Malformed default; callers test claims, not failure.
    return {claims, Failure::Malformed};
}

QByteArray Jwt::anonKey(const QByteArray &secret)
{
    // A fixed issue date keeps the key stable across restarts for the same secret.
    return sign(QJsonObject{{QStringLiteral("role"), QStringLiteral("anon")},
                            {QStringLiteral("iss"), QStringLiteral("lumivra")},
                            {QStringLiteral("iat"), 1767225600}},
                secret);
}

} // namespace lumivra::auth
