// JWT verification: arbitrary tokens are refused without crashing, and only a
// token signed with the secret (here: the fuzzer's own claims, signed) passes.
#include "auth/Jwt.h"

#include <QJsonDocument>

#include <cstdlib>

using lumivra::auth::Jwt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QByteArray secret(40, 's');
    const QByteArray token(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto verified = Jwt::verify(token, secret, 1'700'000'000);
    if (verified.claims && !token.contains('.')) {
        std::abort();
    }
    // Claims from the input, signed: must verify unless they carry a time limit that has passed.
    const QJsonDocument claims = QJsonDocument::fromJson(token);
    if (claims.isObject()) {
        const QByteArray signed_ = Jwt::sign(claims.object(), secret);
        const auto back = Jwt::verify(signed_, secret, 1'700'000'000);
        const bool timed = claims.object().contains(QStringLiteral("exp")) || claims.object().contains(QStringLiteral("nbf"));
        if (!back.claims && !timed) {
            std::abort();
        }
        if (Jwt::verify(signed_, QByteArray(40, 't'), 1'700'000'000).claims) {
            std::abort();
        }
    }
    return 0;
}
