#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <coroutine>
#include <deque>
#include <memory>
#include <vector>

namespace lumivra {

namespace detail {

// Coroutines due to resume on this thread's event loop. Everything notified
// before the loop gets round to it is resumed from one queued call, so a busy
// loop posts one event per pass rather than one per coroutine (each posted
// event costs an allocation and, with some dispatchers, a wake-up write).
class CoroReadyQueue final {
public:
    static CoroReadyQueue &ofThisThread()
    {
        thread_local CoroReadyQueue queue;
        return queue;
    }

    void schedule(std::coroutine_handle<> handle)
    {
        QObject *target = postTarget();
        if (!m_postedTo.isNull() && m_postedTo.data() == target) {
            m_ready.push_back(handle); // the pass already posted resumes it
            return;
        }
        // Nothing is posted, or what is queued belonged to an application that
        // is gone and will never run: start a new pass.
        m_ready.assign(1, handle);
        m_postedTo = target;
        QMetaObject::invokeMethod(target, [this] { drain(); }, Qt::QueuedConnection);
    }

private:
    // The main thread posts to the application, so nothing queued outlives
    // it; other threads to an object of their own, gone with the thread.
    QObject *postTarget()
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (app != nullptr && app->thread() == QThread::currentThread()) {
            return app;
        }
        if (!m_threadContext) {
            m_threadContext = std::make_unique<QObject>();
        }
        return m_threadContext.get();
    }

    void drain()
    {
        std::vector<std::coroutine_handle<>> ready;
        ready.swap(m_ready);
        m_postedTo.clear();
        // Resumed coroutines that notify again land in a fresh pass.
        for (const auto handle : ready) {
            handle.resume();
        }
    }

    std::vector<std::coroutine_handle<>> m_ready;
    QPointer<QObject> m_postedTo;
    std::unique_ptr<QObject> m_threadContext;
};

} // namespace detail

// Coroutines waiting for something to happen. Each waiting coroutine is
// resumed exactly once, from the event loop of the thread that notified it
// (never from inside notify*()).
// QCoro's signal awaiter is not used for repeating signals: it resumes through
// queued calls, so two emissions before the first resumption resume the same
// coroutine twice.
class CoroWaitQueue final {
public:
    struct Awaiter {
        CoroWaitQueue *queue;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { queue->m_waiting.push_back(handle); }
        void await_resume() const noexcept {}
    };

    CoroWaitQueue() = default;
    CoroWaitQueue(const CoroWaitQueue &) = delete;
    CoroWaitQueue &operator=(const CoroWaitQueue &) = delete;

    [[nodiscard]] Awaiter wait() { return Awaiter{this}; }
    [[nodiscard]] bool empty() const { return m_waiting.empty(); }

    void notifyOne()
    {
        if (!m_waiting.empty()) {
            const auto handle = m_waiting.front();
            m_waiting.pop_front();
            schedule(handle);
        }
    }

    void notifyAll()
    {
        auto waiting = std::move(m_waiting);
        m_waiting.clear();
        for (const auto handle : waiting) {
            schedule(handle);
        }
    }

private:
    static void schedule(std::coroutine_handle<> handle) { detail::CoroReadyQueue::ofThisThread().schedule(handle); }

    std::deque<std::coroutine_handle<>> m_waiting;
};

} // namespace lumivra
