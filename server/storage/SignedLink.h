#pragma once

#include <QByteArray>
#include <QString>

namespace lumivra::storage {

// Tokens of signed download links: an HS256 JWT {"url": "<bucket>/<name>",
// "iat", "exp"} under a key derived from the server secret, so a link token is
// never accepted as an access token and the other way round.
class SignedLink final {
public:
    explicit SignedLink(const QByteArray &serverSecret);

    [[nodiscard]] QByteArray sign(const QString &bucketId, const QString &objectName, qint64 expiresAt,
                                  qint64 now) const;

    // "/object/sign/<bucket>/<name>?token=<token>", percent-encoded; under /storage/v1.
    [[nodiscard]] static QByteArray path(const QString &bucketId, const QString &objectName, const QByteArray &token);

    enum class Check { Valid, Invalid, Expired };
    // Valid only for exactly this bucket and object, before its expiry.
    [[nodiscard]] Check verify(const QByteArray &token, const QString &bucketId, const QString &objectName,
                               qint64 now) const;

private:
    QByteArray m_key;
};

} // namespace lumivra::storage
