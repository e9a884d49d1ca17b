#pragma once

#include "app/ServerApp.h"

#include <QThread>

#include <memory>
#include <vector>

namespace lumivra {

// The service on several request threads. The primary ServerApp runs in the
// thread that makes this object: it applies migrations, listens and accepts
// every connection. Accepted connections go in turn to it and to the worker
// ServerApps, each on a thread of its own with its own event loop, database
// pool, caches and realtime hub, so the threads share nothing on the request
// path; a connection stays with the thread it was given. The /auth/v1 rate
// limits are shared, so opening connections that land on other threads gains
// a client nothing.
class ServerWorkers final {
public:
    // `config.workers` threads in all (0: one per processor, at most 8); the
    // database pool is split between them.
    explicit ServerWorkers(config::ServerConfig config);
    // Stops the workers (each ServerApp is deleted in its own thread).
    ~ServerWorkers();

    ServerWorkers(const ServerWorkers &) = delete;
    ServerWorkers &operator=(const ServerWorkers &) = delete;

    // Starts the primary, then the workers. Throws as ServerApp::start() does.
    QCoro::Task<void> start();

    [[nodiscard]] ServerApp &primary() { return *m_primary; }
    [[nodiscard]] const ServerApp &primary() const { return *m_primary; }
    [[nodiscard]] int threadCount() const { return int(m_workers.size()) + 1; }
    // The ServerApp of request thread `index` (0: the primary). Workers live
    // in their own threads: only their const, unchanging parts may be read.
    [[nodiscard]] const ServerApp &thread(int index) const
    {
        return index == 0 ? *m_primary : *m_workers.at(std::size_t(index) - 1).app;
    }
    // Connections given to each thread so far, the primary first.
    [[nodiscard]] const std::vector<quint64> &connectionsGiven() const { return m_given; }

    // How many request threads a configuration asks for.
    static int threadsFor(const config::ServerConfig &config);

private:
    struct Worker {
        std::unique_ptr<QThread> thread;
        ServerApp *app = nullptr; // lives in `thread`
    };
    bool handOff(qintptr descriptor);

    config::ServerConfig m_config;
    std::unique_ptr<ServerApp> m_primary;
    std::vector<Worker> m_workers;
    std::vector<quint64> m_given; // touched only in the primary's thread
    std::size_t m_next = 0;
};

} // namespace lumivra
