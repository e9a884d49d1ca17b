/*
 * Follows request framing on a raw socket ahead of the HTTP parser and only peeks, leaving the
 * bytes for the parser. onReadyRead peeks at everything buffered and feeds consume, which
 * alternates between collecting a head and skipping that head's Content-Length body bytes.
 * finishHead reads each complete head, then either detaches for a WebSocket upgrade, refuses it or
 * sets the body length. refuse cuts the parser off, drains and discards incoming bytes, writes a
 * JSON error with Connection: close and disconnects after kDrainMilliseconds.
 */
#include "http/BodyLimitGuard.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace lumivra::http {

namespace {

// How long a refused connection keeps swallowing the client's remaining bytes,
// so the client reads our answer instead of a reset connection.
constexpr int kDrainMilliseconds = 2000;

} // namespace

// The socket is the parent, so the guard is deleted with it.
BodyLimitGuard::BodyLimitGuard(QTcpSocket *socket, BodyLimitPolicy policy)
    : QObject(socket), m_socket(socket), m_policy(std::move(policy))
{
    connect(socket, &QTcpSocket::readyRead, this, &BodyLimitGuard::onReadyRead);
}

void BodyLimitGuard::onReadyRead()
{
    // After a detach or a refusal the guard ignores every later byte.
    if (m_state == State::Detached || m_state == State::Refused || !m_socket->isOpen()) {
        return;
    }
    consume(m_socket->peek(m_socket->bytesAvailable()));
}

bool BodyLimitGuard::consume(const QByteArray &bytes)
{
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        if (m_state == State::Body) {
            // Body bytes are skipped without copying. With 10 body bytes left and 25 new bytes, 10
            // are skipped and the other 15 begin the next head.
            const qint64 take = std::min<qint64>(m_bodyLeft, bytes.size() - pos);
            m_bodyLeft -= take;
            pos += take;
            if (m_bodyLeft == 0) {
                m_state = State::Head;
            }
            continue;
        }
        if (m_state != State::Head) {
            return m_state != State::Refused;
        }
        // Blank lines between requests are tolerated by the parser; skip them too.
        if (m_head.isEmpty() && (bytes[pos] == '\r' || bytes[pos] == '\n')) {
            ++pos;
            continue;
        }
        const qsizetype before = m_head.size();
        // The whole remainder is appended before searching for the terminator, so a terminator
        // split across two reads is still found.
        m_head.append(bytes.constData() + pos, bytes.size() - pos);
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            // While no terminator has arrived, the buffered head may not grow past kMaxHeadBytes.
            if (m_head.size() > kMaxHeadBytes) {
                refuse(431, "Request Header Fields Too Large", "The request head is too large");
                return false;
            }
            return true;
        }
        // Only the new bytes up to and including the terminator are head bytes. With 5 bytes held
        // before and the terminator at offset 20, pos advances 20 + 4 - 5 = 19.
        pos += end + 4 - before;
        // Truncation drops the terminator and any following bytes; those are read again from
        // `bytes` at the new `pos`.
        m_head.truncate(end);
        if (!finishHead()) {
            return false;
        }
        m_head.clear();
        // After an upgrade the rest of the chunk is WebSocket data and is not framed.
        if (m_state == State::Detached) {
            return true;
        }
    }
    return true;
}

bool BodyLimitGuard::finishHead()
{
    const QList<QByteArray> lines = m_head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // The request line must split on single spaces into exactly method, target and version.
    if (requestLine.size() != 3) {
        refuse(400, "Bad Request", "Malformed request line");
        return false;
    }
    std::optional<qint64> length;
    bool chunked = false;
    bool upgrade = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        // Lines with no colon, or one at the start, are skipped. trimmed() removes the '\r' left
        // by splitting on '\n'.
        if (colon <= 0) {
            continue;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool ok = false;
            const qint64 parsed = value.toLongLong(&ok);
            // Repeated Content-Length headers must agree. A list value such as "5, 5" fails to
            // parse and is refused.
            if (!ok || parsed < 0 || (length && *length != parsed)) {
                refuse(400, "Bad Request", "Invalid Content-Length");
                return false;
            }
            length = parsed;
        } else if (name == "transfer-encoding") {
            chunked = chunked || value.toLower().contains("chunked");
        } else if (name == "upgrade") {
            upgrade = upgrade || value.toLower() == "websocket";
        }
    }
    // The upgrade check comes before the chunked and size checks, so an upgrade head is never
    // refused for its length.
    if (upgrade) {
        // The WebSocket layer takes the socket over after this head.
        m_state = State::Detached;
        disconnect(m_socket, nullptr, this, nullptr);
        return true;
    }
    if (chunked) {
        refuse(411, "Length Required", "Request bodies must state their Content-Length");
        return false;
    }
    // With no policy the limit is 0 and any body is refused. With a limit of 1000, a
    // Content-Length of 1001 gets 413.
    const qint64 limit = m_policy ? m_policy(requestLine[0], requestLine[1]) : 0;
    if (length.value_or(0) > limit) {
        refuse(413, "Payload Too Large",
               "The request body exceeds the limit of " + QByteArray::number(limit) + " bytes");
        return false;
    }
    m_bodyLeft = length.value_or(0);
    // A head with no body goes straight back to Head.
    m_state = m_bodyLeft > 0 ? State::Body : State::Head;
    return true;
}

void BodyLimitGuard::refuse(int status, const QByteArray &reason, const QByteArray &message)
{
    // The state is set first so that onReadyRead ignores any later signals.
    m_state = State::Refused;
    QTcpSocket *socket = m_socket;
    // Nobody else may read this connection any more: the parser must never see the request.
    disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    if (socket->isTransactionStarted()) {
        socket->commitTransaction();
    }
    socket->readAll();
    // From here on incoming bytes are read and thrown away, so the client can finish sending and
    // then read the answer.
    connect(socket, &QTcpSocket::readyRead, this, [socket] { socket->readAll(); });

    const QByteArray body = QJsonDocument(QJsonObject{
                                              {QStringLiteral("statusCode"), QString::number(status)},
                                              {QStringLiteral("error"), QString::fromLatin1(reason)},
                                              {QStringLiteral("message"), QString::fromUtf8(message)},
                                          })
                                .toJson(QJsonDocument::Compact);
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
                  + "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->flush();
    // Using the socket as context means the timer is dropped if the socket is destroyed first.
    QTimer::singleShot(kDrainMilliseconds, socket, [socket] { socket->disconnectFromHost(); });
}

} // namespace lumivra::http
