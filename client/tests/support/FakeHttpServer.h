#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

#include <functional>

class QWebSocketServer;

namespace lumivra::testing {

struct FakeRequest {
    QByteArray method;
    QString target; // path and query as sent
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;

    [[nodiscard]] QString path() const { return target.section(QLatin1Char('?'), 0, 0); }
    [[nodiscard]] QString query() const { return target.section(QLatin1Char('?'), 1); }
};

struct FakeResponse {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    QByteArray contentType = "application/json";
    // Close the connection without answering (a transport failure for the client).
    bool dropConnection = false;

    static FakeResponse json(int status, const QByteArray &body, const QByteArray &reason = {});
};

// A tiny HTTP/1.1 server on 127.0.0.1 for the cases a real backend cannot
// produce. Each request is answered by `handler` and recorded.
class FakeHttpServer final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<FakeResponse(const FakeRequest &)>;

    explicit FakeHttpServer(Handler handler);
    [[nodiscard]] QString url() const;
    [[nodiscard]] const QList<FakeRequest> &requests() const { return m_requests; }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Hands WebSocket upgrade requests (the realtime feed) to `server`.
    void setWebSocketServer(QWebSocketServer *server) { m_webSockets = server; }

private:
    void onConnection();

    QTcpServer m_server;
    Handler m_handler;
    QWebSocketServer *m_webSockets = nullptr;
    QList<FakeRequest> m_requests;
};

// An address where nothing listens (connection refused).
QString unreachableUrl();

} // namespace lumivra::testing
