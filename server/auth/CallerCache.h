#pragma once

#include "auth/Caller.h"

#include <QByteArray>
#include <QHash>

namespace lumivra::auth {

// Remembers the callers of tokens already verified, so a client's stream of
// requests with one token pays for the signature check and the claims' JSON
// once. A token is only ever the same claims under the same signature, so a
// hit needs nothing but the expiry check that verification would repeat; the
// cache is bounded and starts afresh when full.
class CallerCache final {
public:
    explicit CallerCache(QByteArray jwtSecret, int capacity = 4096);

    // Same answers as resolveCaller(request, secret, nowSeconds).
    CallerResult resolve(const http::HttpRequest &request, qint64 nowSeconds);

    [[nodiscard]] int size() const { return int(m_entries.size()); }

private:
    struct Entry {
        Caller caller;
        qint64 usableUntil; // last second the token's expiry (with the allowed skew) accepts
    };

    QByteArray m_secret;
    int m_capacity;
    QHash<QByteArray, Entry> m_entries;
};

} // namespace lumivra::auth
