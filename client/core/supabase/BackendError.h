#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace lumivra {

// Base of every failure the backend client reports. `what()` and `message()`
// are readable text that a screen may show unchanged. `status` is the HTTP
// status, or 0 when the request never got an answer (offline, refused, timed out).
class BackendError : public std::exception {
public:
    explicit BackendError(QString message, int status = 0, QString code = {})
        : m_message(std::move(message)), m_status(status), m_code(std::move(code)),
          m_utf8(m_message.toUtf8())
    {
    }

    [[nodiscard]] const char *what() const noexcept override { return m_utf8.constData(); }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] const QString &code() const { return m_code; }
    [[nodiscard]] bool isTransportFailure() const { return m_status == 0; }

private:
    QString m_message;
    int m_status;
    QString m_code;
    QByteArray m_utf8;
};

// The readable message of any exception (for screens that show failures).
QString errorMessage(const std::exception &error);
QString errorMessage(std::exception_ptr error);

} // namespace lumivra
