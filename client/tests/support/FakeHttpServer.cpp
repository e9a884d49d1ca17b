/*
 * Serves HTTP on the loopback address for tests. Each accepted socket collects bytes in its own
 * buffer until the headers and the Content-Length body are in. The request is then recorded,
 * passed to the handler, and answered with one response before the socket is closed. A WebSocket
 * upgrade seen on a socket's first read is handed to the set WebSocket server instead.
 * unreachableUrl gives a loopback address on a port that was just freed.
 */
#include "support/FakeHttpServer.h"

#include <QTcpSocket>
#include <QWebSocketServer>

namespace lumivra::testing {

FakeResponse FakeResponse::json(int status, const QByteArray &body, const QByteArray &reason)
{
    FakeResponse response;
    response.status = status;
    response.body = body;
    // With no reason given, codes below 300 read "OK" and all others read "Error": 204 gives "OK",
    // while 302 and 404 give "Error".
    response.reason = reason.isEmpty() ? (status < 300 ? QByteArray("OK") : QByteArray("Error")) : reason;
    return response;
}

FakeHttpServer::FakeHttpServer(Handler handler) : m_handler(std::move(handler))
{
    // Port 0 lets the system choose a free port, and url() reads it back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &FakeHttpServer::onConnection);
}

QString FakeHttpServer::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

void FakeHttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // The buffer is shared with the lambda, so partial reads of the same socket pile up across
        // readyRead calls.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            // This check runs only while nothing is buffered, and it uses peek, so the handshake
            // stays unread for the WebSocket server. readyRead is then disconnected so this lambda
            // takes none of that socket's bytes.
            if (m_webSockets != nullptr && buffer->isEmpty() &&
                socket->peek(4096).toLower().contains("upgrade: websocket")) {
                disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
                m_webSockets->handleConnection(socket);
                return;
            }
            buffer->append(socket->readAll());
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0) {
                return;
            }
            FakeRequest request;
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.target = QString::fromUtf8(first.value(1));
            qsizetype length = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon > 0) {
                    const QByteArray name = line.left(colon).trimmed().toLower();
                    // If a header name repeats, the last value is kept, because the map insert
                    // replaces the earlier one.
                    request.headers.insert(name, line.mid(colon + 1).trimmed());
                    if (name == "content-length") {
                        length = line.mid(colon + 1).trimmed().toLongLong();
                    }
                }
            }
            // Waits until the whole body is in: with headers ending at 100 and a length of 5, 109
            // bytes are needed. Without a Content-Length header the body is empty.
            if (buffer->size() < headerEnd + 4 + length) {
                return;
            }
            request.body = buffer->mid(headerEnd + 4, length);
            buffer->clear();
            m_requests.append(request);
            const FakeResponse response = m_handler(request);
            if (response.dropConnection) {
                socket->abort();
                return;
            }
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason + "\r\n";
            answer += "Content-Type: " + response.contentType + "\r\n";
            answer += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
            answer += "Connection: close\r\n\r\n";
            answer += response.body;
            socket->write(answer);
            socket->disconnectFromHost();
        });
    }
}

QString unreachableUrl()
{
    // Bind a port, then free it: nothing listens there afterwards.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace lumivra::testing
