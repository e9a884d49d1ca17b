/*
 * Wraps one QSslSocket in coroutine steps for an SMTP client: connect, startTls, write, and
 * readReply or command. Socket signals and a single-shot timer only set flags, append to m_buffer
 * and wake m_events. waitFor re-checks a condition after each wake and turns a timeout or socket
 * failure into a MailError. Replies are parsed from m_buffer, which can still hold bytes of a
 * later reply.
 */
#include "mail/SmtpSession.h"

#include "mail/MailProvider.h"

#include <optional>

namespace lumivra::mail {

SmtpSession::SmtpSession(int timeoutMs) : m_timeoutMs(timeoutMs)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        m_timedOut = true;
        m_events.notifyAll();
    });
    QObject::connect(&m_socket, &QSslSocket::readyRead, &m_socket, [this] {
        m_buffer += m_socket.readAll();
        m_events.notifyAll();
    });
    const auto wake = [this] { m_events.notifyAll(); };
    QObject::connect(&m_socket, &QSslSocket::connected, &m_socket, wake);
    QObject::connect(&m_socket, &QSslSocket::encrypted, &m_socket, wake);
    QObject::connect(&m_socket, &QSslSocket::disconnected, &m_socket, [this] {
        m_failed = true;
        m_events.notifyAll();
    });
    QObject::connect(&m_socket, &QSslSocket::errorOccurred, &m_socket, [this](QAbstractSocket::SocketError) {
        m_failed = true;
        m_events.notifyAll();
    });
}

SmtpSession::~SmtpSession()
{
    m_timer.stop();
    // Handlers are disconnected before abort, so signals it may emit do not reach a session being
    // destroyed.
    QObject::disconnect(&m_socket, nullptr, &m_socket, nullptr);
    m_socket.abort();
}

QCoro::Task<void> SmtpSession::waitFor(const std::function<bool()> &done, const char *what)
{
    m_timedOut = false;
    // The timeout restarts with each wait, so it bounds each step, not the whole session.
    m_timer.start(m_timeoutMs);
    // The condition is checked before waiting, so a reply already in the buffer completes at once.
    while (!done()) {
        if (m_timedOut) {
            throw MailError(std::string("SMTP relay timed out while ") + what);
        }
        if (m_failed) {
            throw MailError(std::string("SMTP connection failed while ") + what + ": "
                            + m_socket.errorString().toStdString());
        }
        co_await m_events.wait();
    }
    m_timer.stop();
}

QCoro::Task<void> SmtpSession::connect(QString host, quint16 port, bool implicitTls)
{
    if (implicitTls) {
        if (!QSslSocket::supportsSsl()) {
            throw MailError("TLS is not available for the SMTP connection");
        }
        m_socket.connectToHostEncrypted(host, port);
        const std::function<bool()> done = [this] { return m_socket.isEncrypted(); };
        co_await waitFor(done, "connecting");
    } else {
        // The peer name is set before connecting, so a later STARTTLS checks the certificate
        // against the configured host.
        m_socket.setPeerVerifyName(host);
        m_socket.connectToHost(host, port);
        const std::function<bool()> done = [this] { return m_socket.state() == QAbstractSocket::ConnectedState; };
        co_await waitFor(done, "connecting");
    }
}

QCoro::Task<void> SmtpSession::startTls(QString host)
{
    if (!QSslSocket::supportsSsl()) {
        throw MailError("TLS is not available for the SMTP connection");
    }
    m_socket.setPeerVerifyName(host);
    m_socket.startClientEncryption();
    const std::function<bool()> done = [this] { return m_socket.isEncrypted(); };
    co_await waitFor(done, "starting TLS");
}

void SmtpSession::write(const QByteArray &bytes) { m_socket.write(bytes); }

QCoro::Task<SmtpSession::Reply> SmtpSession::readReply()
{
    std::optional<Reply> reply;
    // Parsing restarts from the start of the buffer on every wake, and bytes are removed only once
    // a whole reply is found.
    const std::function<bool()> complete = [this, &reply] {
        Reply parsed;
        qsizetype offset = 0;
        for (;;) {
            const qsizetype end = m_buffer.indexOf("\r\n", offset);
            if (end < 0) {
                return false;
            }
            const QByteArray line = m_buffer.mid(offset, end - offset);
            offset = end + 2;
            bool ok = false;
            parsed.code = line.left(3).toInt(&ok);
            if (!ok) {
                // A line that does not start with three digits marks the session failed, so
                // waitFor throws on its next check.
                m_failed = true; // not SMTP
                return false;
            }
            parsed.lines.append(line.mid(4));
            // A "-" after the code means more lines follow: "250-mx\r\n250 OK\r\n" yields code 250
            // with lines "mx" and "OK".
            if (line.size() <= 3 || line.at(3) != '-') {
                m_buffer.remove(0, offset);
                reply = std::move(parsed);
                return true;
            }
        }
    };
    co_await waitFor(complete, "waiting for a reply");
    co_return std::move(*reply);
}

QCoro::Task<SmtpSession::Reply> SmtpSession::command(QByteArray line, int expected)
{
    write(line + "\r\n");
    Reply reply = co_await readReply();
    // A 251 reply is accepted wherever 250 is expected.
    const bool accepted = reply.code == expected || (expected == 250 && reply.code == 251);
    if (!accepted) {
        // The relay's own words help whoever reads the server's log; the
        // command itself may hold credentials and is not repeated.
        throw MailError("SMTP relay refused (" + std::to_string(reply.code) + "): "
                        + reply.lines.value(0).left(200).toStdString());
    }
    co_return reply;
}

} // namespace lumivra::mail
