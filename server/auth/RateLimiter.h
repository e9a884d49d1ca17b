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
    // True when the key has used up its limit in this window (records nothing).
    bool exhausted(const QString &key, qint64 nowMs);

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
    RateLimits(int signIns, int signUps, int recoveries, int windowSeconds, int accountFailures = 0)
        : signIns(signIns, windowSeconds), signUps(signUps, windowSeconds), recoveries(recoveries, windowSeconds),
          resets(signIns, windowSeconds), failedSignIns(accountFailures, windowSeconds)
    {
    }

    RateLimiter signIns;    // password grants
    RateLimiter signUps;
    RateLimiter recoveries; // recovery e-mails asked for
    RateLimiter resets;     // reset-form submissions (counted like sign-ins)
    // Failed password grants per account (normalised e-mail), from any address:
    // guessing one account's password from many addresses stops here.
    RateLimiter failedSignIns;
};

} // namespace lumivra::auth
