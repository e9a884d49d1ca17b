#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumivra::bench {

struct LoadResult {
    std::uint64_t requests = 0;
    std::uint64_t allRequests = 0; // warm-up included
    std::uint64_t failures = 0; // unexpected status or broken connection
    double seconds = 0;
    std::vector<double> latenciesMs;
    std::string firstFailure;
};

// Drives `connections` HTTP/1.1 keep-alive connections to 127.0.0.1:`port`,
// one request at a time each, from a single poll() loop (no Qt, so it can run
// on its own thread next to the server's event loop). Requests sent during the
// warm-up are not counted.
//
// With `ratePerSecond` 0 every connection sends its next request as soon as
// the last one is answered (closed loop: the most the service can do). With a
// rate, requests are due on a fixed schedule spread over the connections (open
// loop: the latency users see at that load); a request's latency counts from
// when it was due, so time spent waiting behind a slow answer is included.
LoadResult runHttpLoad(int port, int connections, double warmupSeconds, double seconds,
                       const std::function<std::string(int connection, std::uint64_t sequence)> &request,
                       int expectedStatus, double ratePerSecond = 0);

// The value below which `share` (0..1) of `values` lie; 0 for none.
double percentile(std::vector<double> values, double share);

} // namespace lumivra::bench
