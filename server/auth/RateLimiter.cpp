/*
 * Fixed-window counters per key behind one mutex; a window opens at the first attempt after the
 * last one lapsed, and a limit of 0 or less disables the limiter.
 */
#include "auth/RateLimiter.h"

namespace lumivra::auth {

namespace {
constexpr qsizetype kPruneAbove = 10000;
}

bool RateLimiter::allow(const QString &key, qint64 nowMs)
{
    if (m_limit <= 0) {
        return true;
    }
    std::lock_guard lock(m_mutex);
    if (m_windows.size() > kPruneAbove) {
        prune(nowMs);
    }
    Window &window = m_windows[key];
    // E.g. limit 3, window 60 s: attempts at 0, 10 and 20 s pass, one at 30 s fails, one at 60 s
    // starts afresh.
    if (nowMs - window.startMs >= m_windowMs) {
        window = Window{nowMs, 0};
    }
    if (window.count >= m_limit) {
        return false;
    }
    ++window.count;
    return true;
}

bool RateLimiter::exhausted(const QString &key, qint64 nowMs)
{
    if (m_limit <= 0) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    const auto found = m_windows.constFind(key);
    return found != m_windows.cend() && nowMs - found->startMs < m_windowMs && found->count >= m_limit;
}

void RateLimiter::prune(qint64 nowMs)
{
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        it = nowMs - it->startMs >= m_windowMs ? m_windows.erase(it) : std::next(it);
    }
}

} // namespace lumivra::auth
