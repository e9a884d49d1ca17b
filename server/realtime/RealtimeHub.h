#pragma once

#include "config/ServerConfig.h"
#include "db/PgConnection.h"
#include "db/PgPool.h"
#include "realtime/TableInfo.h"

#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumivra::http {
class HttpServer;
}

namespace lumivra::auth {
class SessionGate;
}

namespace lumivra::realtime {

class ChangeFeed;
class RealtimeConnection;

// /realtime/v1/websocket: accepts client sockets, LISTENs for the change
// notices of published tables (every server process does, so each one
// serves its own sockets) and drops sockets that stop sending heartbeats.
// It also hears of ended sessions (sign-out in any process) and closes their
// channels at once, rather than when their tokens expire.
class RealtimeHub final : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kPath = "/realtime/v1/websocket";

    RealtimeHub(const config::ServerConfig &config, db::PgPool &pool, QObject *parent = nullptr);
    ~RealtimeHub() override;

    // Starts listening to the database and accepting the server's WebSocket upgrades.
    QCoro::Task<void> start(http::HttpServer &server);

    // The published table, or nullopt when it is not published for realtime.
    QCoro::Task<std::optional<TableInfo>> describe(QString schema, QString table);

    [[nodiscard]] const QByteArray &secret() const { return m_secret; }
    // Joins with a token of an ended session are refused once this is set.
    void checkSessionsWith(auth::SessionGate *gate) { m_sessions = gate; }
    [[nodiscard]] auth::SessionGate *sessions() const { return m_sessions; }
    [[nodiscard]] db::PgPool &pool() { return m_pool; }
    [[nodiscard]] const std::vector<RealtimeConnection *> &connections() const { return m_connections; }
    [[nodiscard]] int connectionCount() const { return int(m_connections.size()); }
    qint64 nextBindingId() { return ++m_lastBindingId; }

private:
    auth::SessionGate *m_sessions = nullptr;
    void acceptSockets();
    void onNotification(const QString &channel, const QString &payload);
    void closeSessions(const QStringList &sessionIds);
    void onListenerLost();
    QCoro::Task<void> openListener();
    QCoro::Task<void> reconnectListener();
    void sweep();
    void forget(RealtimeConnection *connection);

    QByteArray m_secret;
    QByteArray m_conninfo;
    db::PgPool &m_pool;
    int m_heartbeatTimeoutMs;
    http::HttpServer *m_server = nullptr;
    std::unique_ptr<db::PgConnection> m_listener;
    std::vector<RealtimeConnection *> m_connections;
    std::map<QString, std::unique_ptr<ChangeFeed>> m_feeds;
    std::map<QString, TableInfo> m_tables;
    QTimer m_sweepTimer;
    qint64 m_lastBindingId = 0;
    bool m_reconnecting = false;
};

} // namespace lumivra::realtime
