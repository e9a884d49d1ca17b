/*
 * Generates HTTP load from one thread. runHttpLoad opens the given number of loopback TCP
 * connections, keeps at most one request in flight on each, and multiplexes sending and receiving
 * through a single ppoll loop. The caller's callback supplies each request's bytes, keyed by
 * connection index and a run-wide sequence number. completeResponse decides when a buffered
 * response has fully arrived. Only requests started inside the measuring window after warm-up add
 * to the counted requests, latencies and status failures; percentile then reads a quantile from
 * those latencies.
 */
#include "HttpLoad.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstring>
#include <stdexcept>

namespace lumivra::bench {

namespace {

using Clock = std::chrono::steady_clock;

struct Connection {
    int fd = -1;
    std::string out;
    std::size_t sent = 0;
    std::string in;
    Clock::time_point started;
    std::uint64_t sequence = 0;
};

// Throws std::runtime_error when the socket cannot be created or connected. TCP_NODELAY keeps
// small requests from being held back by Nagle's algorithm, which would inflate every measured
// latency.
int openConnection(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        throw std::runtime_error("socket() failed");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("connect() failed");
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// Length of a complete response at the start of `data` (0 when incomplete); sets `status`.
std::size_t completeResponse(const std::string &data, int &status)
{
    const std::size_t headerEnd = data.find("\r\n\r\n");
    if (headerEnd == std::string::npos) {
        return 0;
    }
    // The status is the number after the first space, so "HTTP/1.1 404 Not Found" gives 404.
    status = std::atoi(data.c_str() + data.find(' ') + 1);
    std::size_t length = 0;
    std::size_t pos = 0;
    while ((pos = data.find('\n', pos)) != std::string::npos && pos < headerEnd) {
        ++pos;
        if (strncasecmp(data.c_str() + pos, "content-length:", 15) == 0) {
            length = std::strtoul(data.c_str() + pos + 15, nullptr, 10);
        }
    }
    // A response without Content-Length counts as having no body. Example: headers ending at
    // offset 100 with "Content-Length: 12" need 100 + 4 + 12 = 116 bytes, so with 80 buffered it
    // answers 0 and reading continues.
    const std::size_t total = headerEnd + 4 + length;
    return data.size() >= total ? total : 0;
}

} // namespace

LoadResult runHttpLoad(int port, int connections, double warmupSeconds, double seconds,
                       const std::function<std::string(int, std::uint64_t)> &request, int expectedStatus,
                       double ratePerSecond)
{
    const auto after = [](double secondsFromNow) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(secondsFromNow));
    };
    std::vector<Connection> pool(static_cast<std::size_t>(connections));
    std::vector<pollfd> polls(pool.size());
    std::uint64_t sequence = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        pool[i].fd = openConnection(port);
    }
    const bool openLoop = ratePerSecond > 0;
    const auto begin = Clock::now();
    const auto measureFrom = begin + after(warmupSeconds);
    const auto end = measureFrom + after(seconds);
    // Open loop: connection i sends the requests due at begin + (i + k * n) / rate.
    std::vector<Clock::time_point> due(pool.size(), begin);
    std::vector<std::uint64_t> sent(pool.size(), 0);
    // Example with 4 connections at 100 per second: connection 1 is due at 10, 50 and 90 ms, so
    // together the connections emit one request every 10 ms.
    const auto nextDue = [&](std::size_t i) {
        return begin + after(double(i + sent[i] * pool.size()) / ratePerSecond);
    };
    std::vector<bool> busy(pool.size(), false);
    // `started` is passed in so that open-loop latency counts from the due time rather than from
    // when the loop reached this connection.
    auto startRequest = [&](std::size_t index, Clock::time_point started) {
        Connection &c = pool[index];
        c.sequence = sequence++;
        c.out = request(static_cast<int>(index), c.sequence);
        c.sent = 0;
        c.in.clear();
        c.started = started;
        busy[index] = true;
    };
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (openLoop) {
            due[i] = nextDue(i);
        } else {
            startRequest(i, Clock::now());
        }
    }
    LoadResult result;
    char buffer[65536];
    int active = connections;
    while (active > 0) {
        auto now = Clock::now();
        auto wakeAt = now + std::chrono::seconds(1);
        for (std::size_t i = 0; i < pool.size(); ++i) {
            // An idle open-loop connection is closed once its next due time reaches the end of
            // measurement. Otherwise it sends if it is due, or it shortens the poll wait to its
            // due time.
            if (openLoop && pool[i].fd >= 0 && !busy[i]) {
                if (due[i] >= end) {
                    ::close(pool[i].fd); // nothing more due on this connection
                    pool[i].fd = -1;
                    --active;
                } else if (due[i] <= now) {
                    ++sent[i];
                    startRequest(i, due[i]);
                    due[i] = nextDue(i);
                } else {
                    wakeAt = std::min(wakeAt, due[i]);
                }
            }
            // Idle and closed connections get fd -1, which poll ignores. A busy connection waits
            // to write until its whole request is out, and then waits to read.
            polls[i].fd = busy[i] ? pool[i].fd : -1;
            polls[i].events = pool[i].sent < pool[i].out.size() ? POLLOUT : POLLIN;
            polls[i].revents = 0;
        }
        // This splits the wait for ppoll's timespec, so 1.25 s becomes {1, 250000000}. An overdue
        // schedule clamps to zero and polls without blocking.
        const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(std::max(wakeAt - now, Clock::duration(0)));
        const timespec timeout{static_cast<time_t>(wait.count() / 1000000000), static_cast<long>(wait.count() % 1000000000)};
        if (::ppoll(polls.data(), polls.size(), &timeout, nullptr) <= 0) {
            continue;
        }
        for (std::size_t i = 0; i < pool.size(); ++i) {
            Connection &c = pool[i];
            if (c.fd < 0 || polls[i].revents == 0) {
                continue;
            }
            if (c.sent < c.out.size()) {
                const ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
                if (n > 0) {
                    c.sent += static_cast<std::size_t>(n);
                }
                continue;
            }
            // If the peer closes or recv fails, the failure counts whatever the window, and the
            // connection is retired for the rest of the run.
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                ++result.failures;
                if (result.firstFailure.empty()) {
                    result.firstFailure = "connection closed";
                }
                ::close(c.fd);
                c.fd = -1;
                busy[i] = false;
                --active;
                continue;
            }
            c.in.append(buffer, static_cast<std::size_t>(n));
            int status = 0;
            if (completeResponse(c.in, status) == 0) {
                continue;
            }
            now = Clock::now();
            busy[i] = false;
            ++result.allRequests;
            // Warm-up responses only add to allRequests. On a status mismatch, the first 400 bytes
            // of that response are kept as the example failure.
            if (c.started >= measureFrom && c.started < end) {
                ++result.requests;
                result.latenciesMs.push_back(std::chrono::duration<double, std::milli>(now - c.started).count());
                if (status != expectedStatus) {
                    ++result.failures;
                    if (result.firstFailure.empty()) {
                        result.firstFailure = c.in.substr(0, 400);
                    }
                }
            }
            if (openLoop) {
                continue; // the next one goes out when it is due
            }
            // A request in flight at the end still completes and is counted, because it started
            // before `end`. After it, the closed-loop connection stops.
            if (now >= end) {
                ::close(c.fd);
                c.fd = -1;
                --active;
            } else {
                startRequest(i, now);
            }
        }
    }
    result.seconds = seconds;
    return result;
}

// Sorting a copy leaves the caller's vector untouched. The index is floor(share × size), clamped
// to the last element: with 10 values, 0.5 gives index 5 and 0.95 gives index 9.
double percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

} // namespace lumivra::bench
