#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

class QTcpSocket;

namespace lumivra::http {

// Largest request body accepted for a method and request target (path and query as sent).
using BodyLimitPolicy = std::function<qint64(const QByteArray &method, const QByteArray &target)>;

// Watches the raw bytes of one connection ahead of the HTTP parser, which keeps
// a whole request body in memory before handing it over. It follows request
// framing (head, then Content-Length bytes) and answers 413 as soon as a head
// announces a body over the limit, so oversized bodies are never buffered.
// Bodies without a length (chunked transfer) are refused with 411. A WebSocket
// upgrade ends the watch: frames after it belong to the WebSocket layer.
//
// It must be connected to readyRead before the HTTP parser: it only peeks at
// the bytes the parser has not consumed yet.
class BodyLimitGuard final : public QObject {
    Q_OBJECT
public:
    BodyLimitGuard(QTcpSocket *socket, BodyLimitPolicy policy);

    static constexpr qsizetype kMaxHeadBytes = 64 * 1024;

private:
    void onReadyRead();
    // Returns false when the connection was refused.
    bool consume(const QByteArray &bytes);
    bool finishHead();
    void refuse(int status, const QByteArray &reason, const QByteArray &message);

    enum class State { Head, Body, Detached, Refused };

    QTcpSocket *m_socket;
    BodyLimitPolicy m_policy;
    State m_state = State::Head;
    QByteArray m_head;
    qint64 m_bodyLeft = 0;
};

} // namespace lumivra::http
