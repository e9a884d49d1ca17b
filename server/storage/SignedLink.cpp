/*
 * Signs, formats and checks the tokens of download links with a key of their own, derived once in
 * the constructor from the server secret.
 */
#include "storage/SignedLink.h"

#include "auth/Jwt.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QUrl>

namespace lumivra::storage {

// The key is an HMAC-SHA256 of a fixed label under the server secret, so it differs from the
// secret itself.
SignedLink::SignedLink(const QByteArray &serverSecret)
    : m_key(QMessageAuthenticationCode::hash("lumivra storage signed link", serverSecret,
                                             QCryptographicHash::Sha256))
{
}

QByteArray SignedLink::sign(const QString &bucketId, const QString &objectName, qint64 expiresAt, qint64 now) const
{
    return auth::Jwt::sign(QJsonObject{{QStringLiteral("url"), bucketId + QLatin1Char('/') + objectName},
                                       {QStringLiteral("iat"), now},
                                       {QStringLiteral("exp"), expiresAt}},
                           m_key);
}

QByteArray SignedLink::path(const QString &bucketId, const QString &objectName, const QByteArray &token)
{
    QByteArrayList parts;
    // Each segment is encoded on its own, so "a b/c" becomes "a%20b/c" and keeps its slash.
    for (const QString &segment : objectName.split(QLatin1Char('/'))) {
        parts << QUrl::toPercentEncoding(segment);
    }
    return "/object/sign/" + QUrl::toPercentEncoding(bucketId) + '/' + parts.join('/') + "?token=" + token;
}

SignedLink::Check SignedLink::verify(const QByteArray &token, const QString &bucketId, const QString &objectName,
                                     qint64 now) const
{
    const auto verified = auth::Jwt::verify(token, m_key, now, 0);
    // Expiry is reported separately; every other verification failure becomes Invalid.
    if (!verified.claims) {
        return verified.failure == auth::Jwt::Failure::Expired ? Check::Expired : Check::Invalid;
    }
    const QJsonValue exp = verified.claims->value(QStringLiteral("exp"));
    // A correctly signed token without a numeric exp is still refused.
    if (!exp.isDouble()) {
        return Check::Invalid;
    }
    // The bucket and name must match, character for character, the ones given to sign.
    if (verified.claims->value(QStringLiteral("url")).toString() != bucketId + QLatin1Char('/') + objectName) {
        return Check::Invalid;
    }
    return Check::Valid;
}

} // namespace lumivra::storage
