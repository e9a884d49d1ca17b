/*
 * Represents one of three states: loading, failed with an exception and a message, or data. A
 * value can only be built through the three static factories, because the default constructor is
 * private. Each factory starts from the loading default and sets only its own fields, so a failed
 * value carries no data and a data value carries no error or message.
 */
#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>

namespace lumivra {

// The state of something that loads: loading, failed (with the error), or data.
template <typename T>
class AsyncValue {
public:
    enum class State { Loading, Failed, Data };

    static AsyncValue loading() { return AsyncValue(); }
    static AsyncValue failed(std::exception_ptr error, QString message)
    {
        AsyncValue value;
        value.m_state = State::Failed;
        value.m_error = std::move(error);
        value.m_message = std::move(message);
        return value;
    }
    static AsyncValue data(T data)
    {
        AsyncValue value;
        value.m_state = State::Data;
        value.m_data.emplace(std::move(data));
        return value;
    }

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool isLoading() const { return m_state == State::Loading; }
    [[nodiscard]] bool hasError() const { return m_state == State::Failed; }
    [[nodiscard]] bool hasData() const { return m_state == State::Data; }
    // The data; a programming error unless hasData().
    [[nodiscard]] const T &data() const
    {
        // Checks the optional rather than the state; the two agree because only data() ever fills
        // m_data.
        if (!m_data) {
            throw std::logic_error("AsyncValue has no data");
        }
        return *m_data;
    }
    [[nodiscard]] std::exception_ptr error() const { return m_error; }
    [[nodiscard]] const QString &errorMessage() const { return m_message; }

private:
    // Private, so every value comes from a factory and its state always matches the fields that
    // are set.
    AsyncValue() = default;
    State m_state = State::Loading;
    std::optional<T> m_data;
    std::exception_ptr m_error;
    QString m_message;
};

} // namespace lumivra
