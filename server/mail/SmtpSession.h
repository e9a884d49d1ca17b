#pragma once

#include <QByteArray>
#include <QList>
#include <QSslSocket>
#include <QString>
#include <QTimer>

#include "CoroWaitQueue.h"

#include <qcoro/qcorotask.h>

namespace lumivra::mail {

// One SMTP conversation over a socket: send command lines, await replies.
// Every wait ends at the timeout or when the connection drops (MailError).
class SmtpSession final {
public:
    struct Reply {
        int code = 0;
        QList<QByteArray> lines; // text after the code, one per reply line
    };

    explicit SmtpSession(int timeoutMs);
    ~SmtpSession();
    SmtpSession(const SmtpSession &) = delete;
    SmtpSession &operator=(const SmtpSession &) = delete;

    QCoro::Task<void> connect(QString host, quint16 port, bool implicitTls);
    QCoro::Task<void> startTls(QString host);
    // Sends `line` (without CRLF) and awaits the reply; throws MailError when
    // its code is not `expected` (or, for expected 250, not 250/251).
    QCoro::Task<Reply> command(QByteArray line, int expected);
    QCoro::Task<Reply> readReply();
    void write(const QByteArray &bytes);

    [[nodiscard]] bool isEncrypted() const { return m_socket.isEncrypted(); }

private:
    QCoro::Task<void> waitFor(const std::function<bool()> &done, const char *what);

    QSslSocket m_socket;
    QTimer m_timer;
    CoroWaitQueue m_events;
    QByteArray m_buffer;
    bool m_timedOut = false;
    bool m_failed = false;
    int m_timeoutMs;
};

} // namespace lumivra::mail
