#pragma once

#include <QHash>
#include <QString>

namespace lumivra::auth {

// Counts attempts per key (a client address) in fixed windows. Kept in
// memory: each server process limits on its own.
class RateLimiter final {
public:
    RateLimiter(int limit, int windowSeconds) : m_limit(limit), m_windowMs(qint64(windowSeconds) * 1000) {}

    // Records one attempt; false when the key is over its limit in this window.
    bool allow(const QString &key, qint64 nowMs);

private:
    struct Window {
        qint64 startMs = 0;
        int count = 0;
    };
    void prune(qint64 nowMs);

    int m_limit;
    qint64 m_windowMs;
    QHash<QString, Window> m_windows;
};

} // namespace lumivra::auth
