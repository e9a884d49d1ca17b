#pragma once

#include "core/state/AsyncValue.h"
#include "core/state/Notifier.h"

#include "CoroWaitQueue.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>

namespace lumivra {

QString describeFailure(std::exception_ptr error);

// An asynchronously loaded value: loads on first use, keeps the result, and
// loads again when invalidated. When a newer load starts, the older one's
// result is discarded. Announces every state change through `changed`.
template <typename T>
class AsyncHolder : public Notifier {
public:
    using Loader = std::function<QCoro::Task<T>()>;

    explicit AsyncHolder(Loader loader, QObject *parent = nullptr)
        : Notifier(parent), m_loader(std::move(loader)), m_value(AsyncValue<T>::loading())
    {
    }

    // The current state; the first call starts the first load.
    [[nodiscard]] const AsyncValue<T> &value()
    {
        if (!m_started) {
            reload();
        }
        return m_value;
    }

    // Starts a new load now (when the value has been used; otherwise the first use will load).
    void invalidate()
    {
        if (m_started) {
            reload();
        }
    }

    // Forgets the value and discards a load under way: nothing loads until the
    // next use (or a waiter of `future`, which starts it). For values that
    // belong to one user, when another signs in.
    void reset()
    {
        m_started = false;
        ++m_generation;
        m_value = AsyncValue<T>::loading();
        m_waiters.notifyAll();
        Q_EMIT changed();
    }

    // Waits for the current load (starting it when needed) and returns its data or throws its error.
    QCoro::Task<T> future()
    {
        QPointer<AsyncHolder> self(this);
        for (;;) {
            if (!self) {
                throw std::runtime_error("The state holder was discarded");
            }
            if (!self->m_started) {
                self->reload();
            }
            if (!self->m_value.isLoading()) {
                break;
            }
            co_await self->m_waiters.wait();
        }
        if (self->m_value.hasError()) {
            std::rethrow_exception(self->m_value.error());
        }
        co_return self->m_value.data();
    }

    [[nodiscard]] int loadCount() const { return m_generation; }

private:
    void reload()
    {
        m_started = true;
        const int generation = ++m_generation;
        m_value = AsyncValue<T>::loading();
        Q_EMIT changed();
        run(generation);
    }

    QCoro::Task<void> run(int generation)
    {
        QPointer<AsyncHolder> self(this);
        std::optional<T> result;
        std::exception_ptr failure;
        try {
            result.emplace(co_await m_loader());
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self || generation != self->m_generation) {
            co_return; // a newer load owns the value now
        }
        self->m_value = failure ? AsyncValue<T>::failed(failure, describeFailure(failure))
                                : AsyncValue<T>::data(std::move(*result));
        self->m_waiters.notifyAll();
        Q_EMIT self->changed();
    }

    Loader m_loader;
    AsyncValue<T> m_value;
    bool m_started = false;
    int m_generation = 0;
    CoroWaitQueue m_waiters;
};

} // namespace lumivra
