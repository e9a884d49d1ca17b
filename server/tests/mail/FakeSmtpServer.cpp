/*
 * Listens on a system-chosen port and runs a line-based SMTP dialogue for each accepted
 * connection, recording every finished message in m_deliveries. Each socket gets its own State,
 * held by a shared pointer captured in its readyRead handler, so the buffer, the AUTH LOGIN step
 * and the message being built survive between reads. The public fields (expected credentials,
 * rejected and deferred recipients, offered AUTH methods, silence) are read as each command
 * arrives, so a test can change them between delivery rounds. Commands are matched
 * case-insensitively, but addresses and credentials are taken from the original line.
 */
#include "FakeSmtpServer.h"

#include <QTcpSocket>

#include <memory>

namespace lumivra::testing {

FakeSmtpServer::FakeSmtpServer(const QHostAddress &address)
{
    // Port 0 asks the system for any free port; port() reports the one actually bound.
    m_server.listen(address, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can stand for several waiting sockets, so all of them are
        // drained.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            serve(socket);
        }
    });
}

void FakeSmtpServer::serve(QTcpSocket *socket)
{
    // The socket is freed once the peer hangs up, which also drops the handler below and with it
    // the shared State.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // A silent server accepts the connection but sends not even the greeting, so a client waits
    // until its own timeout.
    if (silent) {
        return;
    }
    struct State {
        QByteArray buffer;
        Delivery delivery;
        bool inData = false;
        int loginStep = 0; // AUTH LOGIN: 1 = user next, 2 = password next
        bool authenticated = false;
    };
    auto state = std::make_shared<State>();
    socket->write("220 fake.test ESMTP ready\r\n");
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, state] {
        // A read may hold part of a line or several lines, so bytes are buffered and the loop
        // handles every complete line or message before waiting for more.
        state->buffer += socket->readAll();
        for (;;) {
            if (state->inData) {
                // In DATA mode only the CRLF.CRLF terminator matters. For a buffer of
                // "Hi\r\n.\r\nQUIT\r\n", end is 2, data becomes "Hi\r\n", seven bytes are removed,
                // and "QUIT\r\n" is left for the next pass.
                const qsizetype end = state->buffer.indexOf("\r\n.\r\n");
                if (end < 0) {
                    return;
                }
                QByteArray data = state->buffer.left(end + 2);
                state->buffer.remove(0, end + 5);
                // Dot-stuffing is undone: a line sent as ".." plus text becomes "." plus text. The
                // first line has no CRLF before it, so it is handled separately below.
                data.replace("\r\n..", "\r\n.");
                if (data.startsWith("..")) {
                    data.remove(0, 1);
                }
                state->delivery.data = data;
                // The stored delivery keeps the credentials, sender and accepted recipients
                // gathered since MAIL FROM.
                m_deliveries.append(state->delivery);
                state->inData = false;
                socket->write("250 2.0.0 queued\r\n");
                continue;
            }
            const qsizetype end = state->buffer.indexOf("\r\n");
            if (end < 0) {
                return;
            }
            const QByteArray line = state->buffer.left(end);
            state->buffer.remove(0, end + 2);
            const QByteArray upper = line.toUpper();
            // The credentials are recorded even when they do not match, so a test can see what the
            // client sent.
            const auto checkCredentials = [&](const QString &user, const QString &password) {
                state->authenticated = user == expectedUser && password == expectedPassword;
                state->delivery.authUser = user;
                state->delivery.authPassword = password;
                socket->write(state->authenticated ? "235 2.7.0 ok\r\n" : "535 5.7.8 bad credentials\r\n");
            };
            // While AUTH LOGIN is in progress, the next line is taken as Base64 credentials before
            // any command matching, so a username that happened to read like a command is not
            // acted on.
            if (state->loginStep == 1) {
                state->delivery.authUser = QString::fromUtf8(QByteArray::fromBase64(line));
                state->loginStep = 2;
                socket->write("334 UGFzc3dvcmQ6\r\n");
            } else if (state->loginStep == 2) {
                state->loginStep = 0;
                checkCredentials(state->delivery.authUser, QString::fromUtf8(QByteArray::fromBase64(line)));
            } else if (upper.startsWith("EHLO")) {
                // Turning offerPlain off leaves only AUTH LOGIN, which makes a client use the
                // two-step exchange.
                socket->write(offerPlain ? "250-fake.test\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n"
                                         : "250-fake.test\r\n250-AUTH LOGIN\r\n250 8BITMIME\r\n");
            } else if (upper.startsWith("AUTH PLAIN ")) {
                // The PLAIN payload is authorisation id, user and password separated by NUL bytes,
                // and mid(11) skips the command text. value() gives an empty string when a part is
                // missing.
                const QList<QByteArray> parts = QByteArray::fromBase64(line.mid(11)).split('\0');
                checkCredentials(QString::fromUtf8(parts.value(1)), QString::fromUtf8(parts.value(2)));
            } else if (upper == "AUTH LOGIN") {
                state->loginStep = 1;
                socket->write("334 VXNlcm5hbWU6\r\n");
            } else if (upper.startsWith("MAIL FROM:")) {
                // MAIL FROM starts a new transaction: the authentication is kept, while the
                // sender, recipients and data from any earlier message on this connection are
                // cleared.
                state->delivery = Delivery{state->delivery.authUser, state->delivery.authPassword, {}, {}, {}};
                state->delivery.from = QString::fromUtf8(line.mid(10)).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
                // An empty expectedUser means the relay requires no login at all.
                socket->write(state->authenticated || expectedUser.isEmpty() ? "250 ok\r\n" : "530 auth first\r\n");
            } else if (upper.startsWith("RCPT TO:")) {
                const QString to = QString::fromUtf8(line.mid(8)).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
                // The rejected address is checked before deferral, so it never uses up one of the
                // deferred answers.
                if (to == rejectRecipient) {
                    socket->write("550 5.1.1 no such mailbox\r\n");
                } else if (deferRecipients > 0) {
                    // The countdown is a member, so it spans every connection. With a value of 1,
                    // only the first RCPT the server sees, on any socket, is answered 451.
                    --deferRecipients;
                    socket->write("451 4.3.0 try again later\r\n");
                } else {
                    state->delivery.recipients.append(to);
                    socket->write("250 ok\r\n");
                }
            } else if (upper == "DATA") {
                state->inData = true;
                socket->write("354 go ahead\r\n");
            } else if (upper == "QUIT") {
                socket->write("221 bye\r\n");
                socket->disconnectFromHost();
                // Returning ends this read, and any bytes still buffered after QUIT are not
                // processed.
                return;
            } else {
                // Anything else, HELO included, gets 502.
                socket->write("502 unknown\r\n");
            }
        }
    });
}

} // namespace lumivra::testing
