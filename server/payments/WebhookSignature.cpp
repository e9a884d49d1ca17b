/*
 * Checks and produces webhook signature headers. checkSignature splits the header into its t and
 * v1 parts and recomputes the hex HMAC-SHA256 of the timestamp, a dot and the raw body under the
 * secret. It compares that result with every v1 value before it judges how old the timestamp is.
 * signatureHeader builds a header in the same format from the same helper, so both sides use one
 * message layout.
 */
#include "payments/WebhookSignature.h"

#include <QCryptographicHash>
#include <QList>
#include <QMessageAuthenticationCode>

#include <cstdlib>

namespace lumivra::payments {

namespace {

QByteArray expectedSignature(const QByteArray &body, const QByteArray &secret, const QByteArray &timestamp)
{
    // The MAC covers the timestamp text exactly as received, not its parsed number, so "t=0042" is
    // signed over "0042".
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, secret);
    mac.addData(timestamp);
    mac.addData(".", 1);
    mac.addData(body);
    return mac.result().toHex();
}

} // namespace

bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // OR-ing every byte difference instead of returning at the first one keeps the loop the
        // same length for any two inputs of equal size.
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

SignatureCheck checkSignature(const QByteArray &header, const QByteArray &body, const QByteArray &secret,
                              qint64 nowSeconds, qint64 toleranceSeconds)
{
    QByteArray timestamp;
    QList<QByteArray> signatures;
    for (const QByteArray &part : header.split(',')) {
        const qsizetype equals = part.indexOf('=');
        // A value of 0 or less skips parts that have no '=' and parts with an empty key, such as
        // "=abc".
        if (equals <= 0) {
            continue;
        }
        const QByteArray key = part.left(equals).trimmed();
        const QByteArray value = part.mid(equals + 1).trimmed();
        if (key == "t") {
            timestamp = value;
        } else if (key == "v1") {
            // Lower-casing matches toHex, which writes lowercase digits, so an uppercase hex
            // signature still compares equal.
            signatures.append(value.toLower());
        }
    }
    bool numeric = false;
    const qint64 signedAt = timestamp.toLongLong(&numeric);
    if (secret.isEmpty() || !numeric || signatures.isEmpty()) {
        return SignatureCheck::Malformed;
    }
    const QByteArray expected = expectedSignature(body, secret, timestamp);
    bool matched = false;
    for (const QByteArray &signature : signatures) {
        // Every signature is compared and the result kept with ||, so a later match is not skipped
        // and an early one does not end the loop.
        matched = constantTimeEquals(signature, expected) || matched;
    }
    if (!matched) {
        return SignatureCheck::Mismatch;
    }
    // Age is judged only after a match, so a forged header reports Mismatch, never Stale. The
    // absolute difference also rejects future timestamps: now 1000, signedAt 1400 and tolerance
    // 300 give 400 > 300, so Stale.
    if (std::llabs(nowSeconds - signedAt) > toleranceSeconds) {
        return SignatureCheck::Stale;
    }
    return SignatureCheck::Valid;
}

QByteArray signatureHeader(const QByteArray &body, const QByteArray &secret, qint64 timestamp)
{
    const QByteArray t = QByteArray::number(timestamp);
    return "t=" + t + ",v1=" + expectedSignature(body, secret, t);
}

} // namespace lumivra::payments
