#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <deque>

namespace lumivra {

// Coroutines waiting for something to happen. Each waiting coroutine is
// resumed exactly once, from the event loop (never from inside notify*()).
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
    static void schedule(std::coroutine_handle<> handle)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }

    std::deque<std::coroutine_handle<>> m_waiting;
};

} // namespace lumivra
