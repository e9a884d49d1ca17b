/*
 * Caches resolveCaller's successes keyed by the raw token text, each usable until the token's exp
 * plus the clock skew, or without limit when there is no exp. Refusals are never stored, so a bad
 * token is verified again on every request.
 */
#include "auth/CallerCache.h"

#include "auth/Jwt.h"

#include <limits>

namespace lumivra::auth {

CallerCache::CallerCache(QByteArray jwtSecret, int capacity) : m_secret(std::move(jwtSecret)), m_capacity(capacity) {}

CallerResult CallerCache::resolve(const http::HttpRequest &request, qint64 nowSeconds)
{
    const QByteArray token = request.bearerToken();
    const auto found = m_entries.constFind(token);
    if (found != m_entries.constEnd()) {
        if (nowSeconds <= found->usableUntil) {
            return {found->caller, {}};
        }
        m_entries.erase(found); // expired: verification gives the reason below
    }
    CallerResult result = resolveCaller(request, m_secret, nowSeconds);
    if (!result.caller) {
        return result;
    }
    const QJsonValue exp = result.caller->claims.value(QStringLiteral("exp"));
    // E.g. exp 1000 gives usableUntil 1030, the last second Jwt::verify still accepts.
    const qint64 usableUntil = exp.isUndefined() ? std::numeric_limits<qint64>::max()
                                                 : qint64(exp.toDouble()) + Jwt::kClockSkewSeconds;
    if (m_entries.size() >= m_capacity) {
        m_entries.clear();
    }
    m_entries.insert(token, Entry{*result.caller, usableUntil});
    return result;
}

} // namespace lumivra::auth
