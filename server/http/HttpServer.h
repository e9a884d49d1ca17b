#pragma once

#include "http/BodyLimitGuard.h"
#include "http/Router.h"

#include <QAbstractHttpServer>

namespace lumivra::http {

// Hands every request to the router and writes the handler's response when its
// coroutine finishes; the event loop keeps serving other requests meanwhile.
// WebSocket upgrades are left to whoever listens to newWebSocketConnection().
class HttpServer final : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit HttpServer(Router &router, QObject *parent = nullptr);

    // Listens with every connection's request bodies bounded by `limits`
    // (see BodyLimitGuard). Returns the port, 0 on failure.
    quint16 listenGuarded(const QHostAddress &address, quint16 port, BodyLimitPolicy limits);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Router &m_router;
};

// Writes a response through a responder (status line, headers with length, body).
void writeResponse(class QHttpServerResponder &responder, const HttpResponse &response);

} // namespace lumivra::http
