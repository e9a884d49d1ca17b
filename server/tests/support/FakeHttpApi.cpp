/*
 * Runs a small HTTP/1.1 server on a loopback port picked by the OS. Each accepted connection
 * gathers bytes until the header block and Content-Length bytes of body have arrived. It then
 * parses them into a Request appended to `requests` and answers once, from `respond` when set or
 * else from `status` and `answer`. The answer is sent immediately or after `delayMs`, and the
 * connection is then closed. Tests set the public fields before their code under test calls url().
 */
#include "support/FakeHttpApi.h"

#include <QTimer>

#include <QTcpSocket>
#include <QUrl>

namespace lumivra::testing {

// Case-insensitive; the first matching header wins, and an absent one gives empty bytes.
QByteArray FakeHttpApi::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

QString FakeHttpApi::Request::field(const QString &key) const
{
    QByteArray plain = body;
    // QUrlQuery leaves '+' as is, so form-encoded spaces are turned back first; a literal plus
    // must therefore arrive as %2B.
    plain.replace('+', ' ');
    // Keys such as "line_items[0][quantity]" arrive percent-encoded.
    for (const auto &[name, value] : QUrlQuery(QString::fromUtf8(plain)).queryItems(QUrl::FullyDecoded)) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

FakeHttpApi::FakeHttpApi()
{
    // Port 0 lets the OS choose; url() reads the bound port back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // One heap buffer per connection, shared with its readyRead handler, collects bytes
            // across reads until a whole request is in.
            auto *buffer = new QByteArray;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0) {
                    return;
                }
                Request request;
                // Lines still end in '\r' after splitting on '\n'; trimmed() removes it.
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
                request.method = start.value(0);
                request.path = start.value(1);
                // Without a Content-Length header the body is taken as empty.
                qsizetype length = 0;
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    const qsizetype colon = lines[i].indexOf(':');
                    const QByteArray name = lines[i].left(colon).trimmed();
                    const QByteArray value = lines[i].mid(colon + 1).trimmed();
                    request.headers.append({name, value});
                    if (name.compare("content-length", Qt::CaseInsensitive) == 0) {
                        length = value.toLongLong();
                    }
                }
                // The body starts after the four-byte blank line, e.g. headers ending at 100 with
                // length 20 need 124 buffered bytes before going on.
                if (buffer->size() < end + 4 + length) {
                    return;
                }
                request.body = buffer->mid(end + 4, length);
                requests.append(request);
                delete buffer;
                // `respond`, when set, takes precedence over the fixed status and answer.
                const Answer reply = respond ? respond(request) : Answer{status, answer};
                // The reply is captured by value so a delayed send still has it; the reason phrase
                // is a placeholder and only the code matters.
                const auto send = [socket, reply] {
                    socket->write("HTTP/1.1 " + QByteArray::number(reply.status)
                                  + " X\r\nContent-Type: application/json\r\nContent-Length: "
                                  + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
                    socket->disconnectFromHost();
                };
                if (delayMs > 0) {
                    // Using the socket as timer context drops the send if the socket is gone
                    // before the delay ends.
                    QTimer::singleShot(delayMs, socket, send);
                } else {
                    send();
                }
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString FakeHttpApi::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

} // namespace lumivra::testing
