#pragma once

#include <QByteArray>

namespace lumivra::payments {

enum class SignatureCheck { Valid, Malformed, Mismatch, Stale };

// The payment service signs each event delivery with a header
//   Stripe-Signature: t=<unix seconds>,v1=<hex HMAC-SHA256 of "<t>.<raw body>">[,v1=...]
// under the endpoint's secret. A delivery is accepted when one v1 signature
// matches (compared in constant time) and t is within `toleranceSeconds` of now.
SignatureCheck checkSignature(const QByteArray &header, const QByteArray &body, const QByteArray &secret,
                              qint64 nowSeconds, qint64 toleranceSeconds = 300);

// The header value for `body` signed at `timestamp` (the sandbox and tests).
QByteArray signatureHeader(const QByteArray &body, const QByteArray &secret, qint64 timestamp);

// Equal byte strings, in time that depends only on their lengths.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b);

} // namespace lumivra::payments
