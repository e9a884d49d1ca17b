#pragma once

#include <QHash>
#include <QString>

#include <mutex>

namespace lumivra::auth {

// Counts attempts per key (a client address) in fixed windows. Kept in
// memory: each server process limits on its own, and its request threads
// share one set of limiters (see RateLimits), so it is safe to call from any thread.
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
    std::mutex m_mutex;
    QHash<QString, Window> m_windows;
};

// The /auth/v1 limiters of one server process.
struct RateLimits {
    RateLimits(int signIns, int signUps, int recoveries, int windowSeconds)
        : signIns(signIns, windowSeconds), signUps(signUps, windowSeconds), recoveries(recoveries, windowSeconds),
          resets(signIns, windowSeconds)
    {
    }

    RateLimiter signIns;    // password grants
    RateLimiter signUps;
    RateLimiter recoveries; // recovery e-mails asked for
    RateLimiter resets;     // reset-form submissions (counted like sign-ins)
};

} // namespace lumivra::auth
