/*
 * Runs the service on several threads. The primary ServerApp starts and listens first; then each
 * worker ServerApp is built and started inside its own QThread while the calling thread waits on a
 * promise. Once all are up, the primary passes each accepted socket to handOff(), which deals them
 * round robin over the primary and the workers. The destructor reverses this: it stops the
 * hand-off, deletes each worker app in its own thread, then stops that thread.
 */
#include "app/ServerWorkers.h"

#include "CoroSync.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <future>

namespace lumivra {

namespace {

constexpr int kMostThreads = 8;

// Each thread's settings: its share of the database pool.
config::ServerConfig perThread(const config::ServerConfig &config)
{
    config::ServerConfig share = config;
    const int threads = ServerWorkers::threadsFor(config);
    // Ceiling division with a floor of 2: a pool of 10 over 4 threads gives 3 each, and a pool of
    // 3 over 8 threads gives 2 each.
    share.dbPoolSize = std::max(2, (config.dbPoolSize + threads - 1) / threads);
    return share;
}

} // namespace

int ServerWorkers::threadsFor(const config::ServerConfig &config)
{
    // 0 or a negative value asks for one thread per processor; the clamp keeps the result from 1
    // to 8, so 12 becomes 8.
    const int wanted = config.workers > 0 ? config.workers : QThread::idealThreadCount();
    return std::clamp(wanted, 1, kMostThreads);
}

ServerWorkers::ServerWorkers(config::ServerConfig config)
    : m_config(perThread(config)), m_primary(std::make_unique<ServerApp>(m_config)),
      m_given(std::size_t(threadsFor(config)), 0)
{
}

ServerWorkers::~ServerWorkers()
{
    if (!m_workers.empty()) {
        m_primary->handOffConnections({}); // nothing more goes to the workers while they stop
    }
    for (Worker &worker : m_workers) {
        if (worker.app != nullptr) {
            // Blocks until the worker's thread has deleted its app, so none of it runs while the
            // thread is stopped.
            QMetaObject::invokeMethod(
                worker.app, [app = worker.app] { delete app; }, Qt::BlockingQueuedConnection);
        }
        worker.thread->quit();
        worker.thread->wait();
    }
}

QCoro::Task<void> ServerWorkers::start()
{
    co_await m_primary->start();
    const int threads = threadsFor(m_config);
    for (int i = 1; i < threads; ++i) {
        Worker worker;
        worker.thread = std::make_unique<QThread>();
        worker.thread->setObjectName(QStringLiteral("request-%1").arg(i));
        worker.thread->start();
        // The worker's objects are made in its thread, so they belong to it.
        std::promise<ServerApp *> started;
        // A helper object moved to the worker thread makes the queued lambda run there; it deletes
        // itself afterwards.
        auto *context = new QObject;
        context->moveToThread(worker.thread.get());
        QMetaObject::invokeMethod(context, [&, context] {
            context->deleteLater();
            auto app = std::make_unique<ServerApp>(m_config);
            // Limits are shared before startWorker so the server built there uses the primary's
            // objects.
            app->shareRateLimits(m_primary->rateLimits());
            app->shareConnectionLimits(m_primary->connectionLimits());
            try {
                runSync(app->startWorker(*m_primary));
                started.set_value(app.release());
            } catch (...) {
                started.set_exception(std::current_exception());
            }
        });
        try {
            worker.app = started.get_future().get(); // rethrows a failed start
        } catch (...) {
            // A failed worker's thread is stopped and the error propagates; workers already
            // started stay in m_workers for the destructor.
            worker.thread->quit();
            worker.thread->wait();
            throw;
        }
        m_workers.push_back(std::move(worker));
    }
    if (!m_workers.empty()) {
        // Installed only after every worker exists, so handOff never reaches a worker that is not
        // there.
        m_primary->handOffConnections([this](qintptr descriptor) { return handOff(descriptor); });
    }
}

bool ServerWorkers::handOff(qintptr descriptor)
{
    const std::size_t index = m_next;
    // With two workers the indices run 0, 1, 2, 0, ...; index 0 keeps the socket on the primary,
    // and index k goes to worker k-1.
    m_next = (m_next + 1) % (m_workers.size() + 1);
    ++m_given[index];
    if (index == 0) {
        return false; // the primary keeps this one
    }
    ServerApp *app = m_workers[index - 1].app;
    // Queued to the worker's thread, where adoptConnection must run.
    QMetaObject::invokeMethod(app, [app, descriptor] { app->adoptConnection(descriptor); });
    return true;
}

} // namespace lumivra
