#pragma once

#include "http/ConnectionGuard.h"
#include "http/Router.h"

#include <QAbstractHttpServer>

namespace lumivra::http {

class GuardedTcpServer;

// Hands every request to the router and writes the handler's response when its
// coroutine finishes; the event loop keeps serving other requests meanwhile.
// WebSocket upgrades are left to whoever listens to newWebSocketConnection().
class HttpServer final : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit HttpServer(Router &router, QObject *parent = nullptr);

    // Listens with every connection watched by a ConnectionGuard applying
    // `policy` to each request head and `limits` to the connection.
    // Returns the port, 0 on failure.
    quint16 listenGuarded(const QHostAddress &address, quint16 port, RequestPolicy policy,
                          std::shared_ptr<ConnectionLimits> limits);
    // Serves only connections handed to it (GuardedTcpServer::adopt) by the
    // server accepting on `listeningDescriptor`, guarded the same way. False
    // when that socket cannot be shared.
    bool serveHandedConnections(qintptr listeningDescriptor, RequestPolicy policy,
                                std::shared_ptr<ConnectionLimits> limits);
    // The server made by either of the above (null before).
    [[nodiscard]] GuardedTcpServer *tcpServer() const { return m_tcp; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Router &m_router;
    GuardedTcpServer *m_tcp = nullptr;
};

// Writes a response through a responder (status line, headers with length, body).
void writeResponse(class QHttpServerResponder &responder, const HttpResponse &response);

} // namespace lumivra::http
