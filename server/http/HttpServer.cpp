/*
 * Routes each parsed request to a handler coroutine and writes its answer, keeping the socket's
 * ConnectionGuard in step. Every answer written here goes through answer(), which asks the guard
 * whether to close before writing and reports the answer afterwards. Guarded listening servers are
 * created either to accept on their own or to serve only handed-over connections, and are bound to
 * this server. Routing misses are answered at once with 405 or 404, and WebSocket upgrades are not
 * answered here.
 */
#include "http/HttpServer.h"

#include "http/GuardedTcpServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>

#include <exception>

namespace lumivra::http {

namespace {

// Writes the answer to the oldest open request of `socket` and tells its guard.
void answer(QHttpServerResponder &responder, QTcpSocket *socket, HttpResponse response)
{
    // Must be asked before answered(), which retires the very request this question refers to.
    if (ConnectionGuard::closesAfterAnswer(socket)) {
        response.withHeader("Connection", "close");
    }
    writeResponse(responder, response);
    ConnectionGuard::answered(socket);
}

QCoro::Task<void> serve(const Handler *handler, HttpRequest request, QHttpServerResponder responder)
{
    // Held as a QPointer because the socket can be deleted while the handler is suspended. The
    // check below then skips writing.
    QPointer<QTcpSocket> socket(responder.socket());
    HttpResponse response;
    try {
        // Any exception derived from std::exception becomes a 500 instead of leaving the request
        // without an answer.
        response = co_await (*handler)(std::move(request));
    } catch (const std::exception &) {
        // Details stay in the server; the client gets a readable, generic text.
        response = HttpResponse::error(500, QStringLiteral("Internal server error"));
    }
    // A closed or deleted socket gets no answer and no answered() report.
    if (socket && socket->state() == QAbstractSocket::ConnectedState) {
        answer(responder, socket, std::move(response));
    }
}

} // namespace

HttpServer::HttpServer(Router &router, QObject *parent) : QAbstractHttpServer(parent), m_router(router) {}

quint16 HttpServer::listenGuarded(const QHostAddress &address, quint16 port, RequestPolicy policy,
                                  std::shared_ptr<ConnectionLimits> limits)
{
    // Parented to this server. If listen fails, for example because the port is taken, the server
    // is deleted and 0 is returned.
    auto *server = new GuardedTcpServer(std::move(policy), std::move(limits), this);
    if (!server->listen(address, port)) {
        delete server;
        return 0;
    }
    // bind() makes the HTTP layer read this server's connections. m_tcp keeps whichever server was
    // made last.
    bind(server);
    m_tcp = server;
    return server->serverPort();
}

bool HttpServer::serveHandedConnections(qintptr listeningDescriptor, RequestPolicy policy,
                                        std::shared_ptr<ConnectionLimits> limits)
{
    auto *server = new GuardedTcpServer(std::move(policy), std::move(limits), this);
    if (!server->shareListeningSocket(listeningDescriptor)) {
        delete server;
        return false;
    }
    bind(server);
    m_tcp = server;
    return true;
}

bool HttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    HttpRequest copy = HttpRequest::from(request);
    // Returning true without writing anything leaves the socket for the WebSocket layer.
    if (copy.header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
        // The WebSocket layer answers the upgrade itself once this returns.
        return true;
    }
    bool methodMismatch = false;
    const Handler *handler = m_router.find(copy.method, copy.path, &methodMismatch);
    auto responder = makeResponder(request, socket);
    if (handler == nullptr) {
        // methodMismatch is set by the router when the path exists but not for this method, which
        // gives 405 instead of 404.
        answer(responder, socket,
               methodMismatch ? HttpResponse::error(405, QStringLiteral("Method not allowed"))
                              : HttpResponse::error(404, QStringLiteral("Not found")));
        return true;
    }
    // The task is not awaited: handleRequest returns true while the handler may still be running,
    // and serve() writes the answer when it finishes.
    serve(handler, std::move(copy), std::move(responder));
    return true;
}

void HttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    auto responder = makeResponder(request, socket);
    answer(responder, socket, HttpResponse::error(404, QStringLiteral("Not found")));
}

void writeResponse(QHttpServerResponder &responder, const HttpResponse &response)
{
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    // A Content-Length set by the response is kept as is. Otherwise the body size is sent, for
    // example 0 for empty().
    bool hasLength = false;
    for (const auto &[name, value] : response.headers) {
        responder.writeHeader(name, value);
        hasLength = hasLength || name.compare("content-length", Qt::CaseInsensitive) == 0;
    }
    if (!hasLength) {
        responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    }
    responder.writeBody(response.body);
}

} // namespace lumivra::http
