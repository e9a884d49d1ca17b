/*
 * Checks RateLimiter(limit, window in seconds), whose allow(key, time) counts calls per key; the
 * times passed here are milliseconds. A limit of 0 never refuses. Entries for old keys may be
 * pruned once many keys exist, but pruning must not reset windows that are still open.
 */
#include "auth/RateLimiter.h"

#include <gtest/gtest.h>

using lumivra::auth::RateLimiter;

TEST(RateLimiter, CountsPerKeyAndStartsAgainWithTheNextWindow)
{
    // Two calls per 60-second window; times are in milliseconds, so the window spans 60'000 units.
    RateLimiter limiter(2, 60);
    const qint64 t0 = 1'000'000;
    EXPECT_TRUE(limiter.allow(QStringLiteral("10.0.0.1"), t0));
    EXPECT_TRUE(limiter.allow(QStringLiteral("10.0.0.1"), t0 + 1));
    EXPECT_FALSE(limiter.allow(QStringLiteral("10.0.0.1"), t0 + 2));
    EXPECT_TRUE(limiter.allow(QStringLiteral("10.0.0.2"), t0 + 2)); // another address
    // t0 is not a multiple of 60'000, yet t0 + 59'999 is still refused, so a key's window starts
    // at its first call rather than on fixed 60-second boundaries.
    EXPECT_FALSE(limiter.allow(QStringLiteral("10.0.0.1"), t0 + 59'999));
    EXPECT_TRUE(limiter.allow(QStringLiteral("10.0.0.1"), t0 + 60'000));

    // Limit 0 disables counting: a thousand calls on one key at one instant all pass.
    RateLimiter unlimited(0, 60);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(unlimited.allow(QStringLiteral("k"), t0));
    }
}

TEST(RateLimiter, ForgetsOldAddressesWithoutLosingCurrentCounts)
{
    // A limit of 1 means "busy" is refused for its whole window after its first call at time 0.
    RateLimiter limiter(1, 60);
    EXPECT_TRUE(limiter.allow(QStringLiteral("busy"), 0));
    for (int i = 0; i < 10'050; ++i) { // enough distinct keys to trigger pruning
        limiter.allow(QStringLiteral("old-%1").arg(i), 0);
    }
    EXPECT_FALSE(limiter.allow(QStringLiteral("busy"), 30'000)); // pruning at 30 s keeps live windows
    for (int i = 0; i < 10; ++i) {
        // At 61'000 the window "busy" opened at 0 has ended, so new keys may prune it, and its
        // next call counts afresh.
        limiter.allow(QStringLiteral("new-%1").arg(i), 61'000);
    }
    EXPECT_TRUE(limiter.allow(QStringLiteral("busy"), 61'000));
}
