#pragma once

#include "core/state/Notifier.h"

#include <functional>
#include <utility>

namespace lumivra {

// A value with a change signal. set() announces only real changes.
template <typename T>
class StateValue : public Notifier {
public:
    explicit StateValue(T initial = T(), QObject *parent = nullptr) : Notifier(parent), m_value(std::move(initial)) {}

    [[nodiscard]] const T &value() const { return m_value; }

    void set(T value)
    {
        if (value == m_value) {
            return;
        }
        m_value = std::move(value);
        Q_EMIT changed();
    }

    // Calls `listener` with the new value after every change while `context` lives.
    QMetaObject::Connection listen(QObject *context, std::function<void(const T &)> listener)
    {
        return QObject::connect(this, &Notifier::changed, context,
                                [this, listener = std::move(listener)] { listener(m_value); });
    }

private:
    T m_value;
};

} // namespace lumivra
