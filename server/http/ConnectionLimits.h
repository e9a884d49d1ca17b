#pragma once

#include <QtGlobal>

#include <atomic>

namespace lumivra::http {

// Limits of the connections of one server process, shared by its request
// threads (the counters are atomic).
struct ConnectionLimits {
    int maxConnections = 4096;       // open HTTP and WebSocket connections; more are answered 503
    int listenBacklog = 1024;        // connections the kernel queues before accept
    int idleTimeoutMs = 30000;       // a kept-alive connection with nothing to do is closed
    int headTimeoutMs = 10000;       // from a head's first byte to its end
    int bodyTimeoutMs = 10000;       // longest pause inside a body
    // Bodies over largeBodyBytes count against this budget while their
    // request is in memory; past it such requests are answered 503 with Retry-After.
    qint64 largeBodyBytes = 1024 * 1024;
    qint64 bodyMemoryBytes = 256 * 1024 * 1024;

    std::atomic<int> open{0};
    std::atomic<qint64> bodyMemoryInUse{0};

    // Claims a connection slot; false at the cap.
    bool claimConnection()
    {
        int current = open.load();
        do {
            if (current >= maxConnections) {
                return false;
            }
        } while (!open.compare_exchange_weak(current, current + 1));
        return true;
    }
    void releaseConnection() { open.fetch_sub(1); }

    // Reserves memory for a body of `bytes`; false when the budget is spent.
    bool reserveBody(qint64 bytes)
    {
        qint64 current = bodyMemoryInUse.load();
        do {
            if (current + bytes > bodyMemoryBytes) {
                return false;
            }
        } while (!bodyMemoryInUse.compare_exchange_weak(current, current + bytes));
        return true;
    }
    void releaseBody(qint64 bytes) { bodyMemoryInUse.fetch_sub(bytes); }
};

} // namespace lumivra::http
