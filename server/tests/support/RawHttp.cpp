/*
 * Lets tests put exact bytes on a TCP connection and read back a single response, with no client
 * library reshaping the request. rawHttp writes the head at once, then feeds body chunks from a 1
 * ms timer. Each arriving read re-parses everything received so far with parseResponse. The local
 * loop ends at the first complete response, when the server disconnects, or at the timeout.
 * closedEarly then records whether any chunk went unsent. rawGet only builds a GET head for
 * rawHttp.
 */
#include "support/RawHttp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace lumivra::testing {

// Case-insensitive; first match wins, empty when absent.
QByteArray RawResponse::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

namespace {

// Parses a complete response from `data`; false while more bytes are needed.
bool parseResponse(const QByteArray &data, RawResponse *response, bool connectionClosed)
{
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0) {
        return false;
    }
    const QList<QByteArray> lines = data.left(end).split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    // The code is the second word of the status line, e.g. "HTTP/1.1 404 Not Found" gives 404; a
    // missing or non-numeric word gives 0.
    response->status = status.value(1).toInt();
    // Cleared because the same response is re-parsed from growing data on every read.
    response->headers.clear();
    qint64 length = -1;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Lines with no colon, or a colon at the start, are skipped.
        if (colon > 0) {
            const QByteArray name = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            response->headers.append({name, value});
            if (name.compare("content-length", Qt::CaseInsensitive) == 0) {
                length = value.toLongLong();
            }
        }
    }
    const QByteArray body = data.mid(end + 4);
    // With Content-Length the response is complete once that many body bytes are in; extra bytes
    // are dropped, e.g. length 5 with 8 received keeps the first 5.
    if (length >= 0) {
        if (body.size() < length) {
            return false;
        }
        response->body = body.left(length);
        return true;
    }
    // Without a length the body runs to the close, so it counts as complete only once the
    // connection has closed.
    response->body = body;
    return connectionClosed;
}

} // namespace

RawResponse rawHttp(quint16 port, const QByteArray &head, const QList<QByteArray> &bodyChunks, int timeoutMs)
{
    RawResponse response;
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    // A failed connect returns status 0, no headers and closedEarly false.
    if (!socket.waitForConnected(timeoutMs)) {
        return response;
    }
    QByteArray received;
    QEventLoop loop;
    bool done = false;
    // `done` stops re-parsing after success, while a close always ends the loop even if the
    // response is incomplete.
    const auto check = [&](bool closed) {
        received += socket.readAll();
        if (!done && parseResponse(received, &response, closed)) {
            done = true;
            loop.quit();
        }
        if (closed) {
            loop.quit();
        }
    };
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] { check(false); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, [&] { check(true); });
    socket.write(head);
    int next = 0;
    QTimer writer;
    QObject::connect(&writer, &QTimer::timeout, &loop, [&] {
        // Writing stops once a response has arrived or the server has dropped the connection,
        // which leaves the remaining chunks unsent.
        if (done || socket.state() != QAbstractSocket::ConnectedState) {
            writer.stop();
            return;
        }
        if (next < bodyChunks.size()) {
            // A chunk is written only while less than 1 MiB waits in the socket's output;
            // otherwise that tick is skipped and tried again.
            if (socket.bytesToWrite() < 1024 * 1024) {
                socket.write(bodyChunks[next++]);
            }
        } else {
            writer.stop();
        }
    });
    writer.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // After a timeout, one last parse treats a non-connected socket as closed so a body-to-close
    // response still counts.
    if (!done) {
        check(socket.state() != QAbstractSocket::ConnectedState);
    }
    // For example, three chunks with only one written gives true.
    response.closedEarly = next < bodyChunks.size();
    return response;
}

RawResponse rawGet(quint16 port, const QByteArray &target, const QByteArray &extraHeaders)
{
    // Each extra header line must end in "\r\n", e.g. "X-A: 1\r\n", because the final "\r\n" ends
    // the head.
    return rawHttp(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n");
}

} // namespace lumivra::testing
