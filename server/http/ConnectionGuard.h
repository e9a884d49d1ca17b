#pragma once

#include "http/ConnectionLimits.h"
#include "http/RequestFramer.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>

class QTcpSocket;

namespace lumivra::http {

// Watches the raw bytes of one connection ahead of the HTTP parser, which keeps
// a whole request body in memory before handing it over. It follows request
// framing (RequestFramer) and, as soon as a head arrives, answers what must not
// reach the parser: bodies over the route's limit (413), bodies without a
// length (411), heads over 64 KiB (431), requests the route refuses from their
// head alone (for example an unknown caller), large bodies past the memory
// budget (503). It answers "Expect: 100-continue", closes the connection after
// the answer to a request that asks for it (or speaks HTTP/1.0), and closes
// connections that idle, or stall inside a head or a body, past their limits.
// A WebSocket upgrade ends the watch.
//
// It must be connected to readyRead before the HTTP parser: it only peeks at
// the bytes the parser has not consumed yet. The HTTP server reports every
// answer it writes through answered().
class ConnectionGuard final : public QObject {
    Q_OBJECT
public:
    // The guard holds one of `limits`' connection slots (claimed by the caller)
    // and gives it back when the socket goes.
    ConnectionGuard(QTcpSocket *socket, RequestPolicy policy, std::shared_ptr<ConnectionLimits> limits);
    ~ConnectionGuard() override;

    // The answer to the oldest open request of `socket` has been written.
    static void answered(QTcpSocket *socket);
    // The connection ends after the answer to the oldest open request of `socket`.
    [[nodiscard]] static bool closesAfterAnswer(QTcpSocket *socket);

private:
    static ConnectionGuard *of(QTcpSocket *socket);

    struct Pending {
        bool close = false;
        qint64 reservedBody = 0;
    };

    void onReadyRead();
    void onAnswered();
    void armTimer();
    void onTimeout();
    void refuse(const HttpResponse &response);
    void release(Pending &pending);

    QTcpSocket *m_socket;
    RequestFramer m_framer;
    std::shared_ptr<ConnectionLimits> m_limits;
    std::deque<Pending> m_pending; // requests read and not answered yet, oldest first
    QTimer m_timer;
    enum class Wait { None, Idle, Head, Body, Answer } m_waiting = Wait::None;
    bool m_done = false; // upgraded or refused
};

} // namespace lumivra::http
