/*
 * Runs the realtime WebSocket side of the server. It accepts upgraded sockets whose path and
 * apikey check out and wraps each one in a RealtimeConnection that the hub owns through raw
 * pointers. One database connection listens on two notify channels: change notices are routed by
 * "schema.table" to a ChangeFeed, and session-end notices go to SessionGate, while sign-outs in
 * this process close the matching channels directly. A periodic sweep drops silent sockets and
 * closes channels whose token has expired. When the listener is lost, every channel is failed and
 * a single reconnect loop retries with growing delays.
 */
#include "realtime/RealtimeHub.h"

#include "auth/Caller.h"
#include "auth/SessionGate.h"
#include "db/DbError.h"
#include "http/HttpServer.h"
#include "realtime/Change.h"
#include "realtime/ChangeFeed.h"
#include "realtime/RealtimeConnection.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrlQuery>

#include "CoroWaitQueue.h"

namespace lumivra::realtime {

namespace {

constexpr const char *kNotifyChannel = "lumivra_realtime";

// Suspends the calling coroutine until a single-shot timer notifies the local queue; with 0 it
// resumes on a later pass of the event loop rather than inline.
QCoro::Task<void> sleepFor(int milliseconds)
{
    CoroWaitQueue done;
    QTimer::singleShot(milliseconds, [&done] { done.notifyOne(); });
    co_await done.wait();
}

} // namespace

RealtimeHub::RealtimeHub(const config::ServerConfig &config, db::PgPool &pool, QObject *parent)
    : QObject(parent), m_secret(config.jwtSecret), m_conninfo(config.databaseUrl), m_pool(pool),
      m_heartbeatTimeoutMs(config.realtimeHeartbeatTimeoutMs),
      // Ids only need to be unique per socket; a random start keeps them unlike across servers.
      m_lastBindingId(QRandomGenerator::global()->bounded(1 << 20) * 1000)
{
    connect(&m_sweepTimer, &QTimer::timeout, this, &RealtimeHub::sweep);
    // Sign-outs of this process (any thread) arrive here before the database's notice.
    connect(&auth::SessionEnds::instance(), &auth::SessionEnds::ended, this, &RealtimeHub::closeSessions);
}

// Connections are disconnected before deletion so their closed signal cannot reach forget while
// the hub is being destroyed.
RealtimeHub::~RealtimeHub()
{
    for (RealtimeConnection *connection : m_connections) {
        connection->disconnect(this);
        delete connection;
    }
}

// The socket signal is connected before the listener opens, so upgrades arriving during that await
// are still accepted; if openListener throws, the sweep timer is never started.
QCoro::Task<void> RealtimeHub::start(http::HttpServer &server)
{
    m_server = &server;
    connect(&server, &http::HttpServer::newWebSocketConnection, this, &RealtimeHub::acceptSockets);
    co_await openListener();
    // The sweep runs four times per heartbeat timeout, kept within 10 to 5000 ms: a 30000 ms
    // timeout gives 7500, clamped to 5000, and a 20 ms timeout gives 5, raised to 10.
    m_sweepTimer.start(std::clamp(m_heartbeatTimeoutMs / 4, 10, 5000));
}

// m_listener is replaced only after both LISTEN commands succeed and the signals are wired; if
// open or exec throws, the exception reaches the caller and m_listener is left as it was.
QCoro::Task<void> RealtimeHub::openListener()
{
    auto listener = co_await db::PgConnection::open(m_conninfo);
    co_await listener->exec(QByteArray("listen ") + kNotifyChannel);
    co_await listener->exec(QByteArray("listen ") + auth::SessionGate::kChannel);
    connect(listener.get(), &db::PgConnection::notification, this, &RealtimeHub::onNotification);
    connect(listener.get(), &db::PgConnection::connectionLost, this, &RealtimeHub::onListenerLost);
    m_listener = std::move(listener);
}

void RealtimeHub::onListenerLost()
{
    // Changes may have been missed: every channel fails so its client re-joins and re-fetches.
    for (RealtimeConnection *connection : m_connections) {
        connection->failAllChannels();
    }
    // The flag ensures only one reconnect loop runs, even if connectionLost fires again before the
    // first loop finishes.
    if (!m_reconnecting) {
        m_reconnecting = true;
        reconnectListener();
    }
}

QCoro::Task<void> RealtimeHub::reconnectListener()
{
    // The QPointer lets each resumption detect whether the hub was destroyed during a sleep or an
    // open attempt.
    QPointer<RealtimeHub> self(this);
    // The lost connection is released from the event loop, not from inside its own signal.
    co_await sleepFor(0);
    if (!self) {
        co_return;
    }
    m_listener.reset();
    // Only a DbError is retried; any other exception leaves the loop with m_reconnecting still
    // set.
    for (int attempt = 0; self; ++attempt) {
        bool opened = false;
        try {
            co_await openListener();
            opened = true;
        } catch (const db::DbError &) {
            opened = false;
        }
        if (!self) {
            co_return;
        }
        if (opened) {
            m_reconnecting = false;
            // Channels are failed a second time because notices sent between the loss and the new
            // LISTEN were never received.
            for (RealtimeConnection *connection : m_connections) {
                connection->failAllChannels();
            }
            co_return;
        }
        // The backoff grows by 250 ms per attempt: attempt 0 waits 250 ms, attempt 3 waits 1000
        // ms, and from attempt 19 onward every wait is 5000 ms.
        co_await sleepFor(std::min(5000, 250 * (attempt + 1)));
    }
}

void RealtimeHub::acceptSockets()
{
    while (m_server != nullptr && m_server->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_server->nextPendingWebSocketConnection();
        if (!socket) {
            break;
        }
        const QUrl url = socket->requestUrl();
        // The query-string key is checked by placing it in a synthetic request's apikey header and
        // resolving a caller against the secret and the current time; only a resolved caller
        // counts as valid.
        const QByteArray apiKey = QUrlQuery(url).queryItemValue(QStringLiteral("apikey"), QUrl::FullyDecoded).toUtf8();
        http::HttpRequest carrier;
        carrier.headers.append({QByteArrayLiteral("apikey"), apiKey});
        const bool validKey = auth::resolveCaller(carrier, m_secret, QDateTime::currentSecsSinceEpoch()).caller.has_value();
        // An invalid key is reported as such whatever the path; a valid key on the wrong path gets
        // "Not found".
        if (url.path() != QLatin1String(kPath) || !validKey) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          validKey ? QStringLiteral("Not found") : QStringLiteral("Invalid API key"));
            // The socket leaves the unique_ptr and is deleted from the event loop rather than on
            // the spot.
            socket.release()->deleteLater();
            continue;
        }
        auto *connection = new RealtimeConnection(std::move(socket), *this, apiKey);
        m_connections.push_back(connection);
        connect(connection, &RealtimeConnection::closed, this, [this, connection] { forget(connection); });
    }
}

// A pointer that is not in the list is ignored, so a second forget for the same connection, for
// example after drop, does nothing.
void RealtimeHub::forget(RealtimeConnection *connection)
{
    const auto found = std::find(m_connections.begin(), m_connections.end(), connection);
    if (found != m_connections.end()) {
        m_connections.erase(found);
        connection->disconnect(this);
        connection->deleteLater();
    }
}

void RealtimeHub::sweep()
{
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 nowSeconds = nowMs / 1000;
    // The list is copied because drop and forget remove entries from m_connections during the
    // loop.
    const auto connections = m_connections;
    for (RealtimeConnection *connection : connections) {
        if (nowMs - connection->lastSeenMs() > m_heartbeatTimeoutMs) {
            connection->drop();
            forget(connection);
            continue;
        }
        QStringList expired;
        for (const auto &[topic, channel] : connection->channels()) {
            // expiresAt is in seconds, and 0 means no expiry; with expiresAt 1000 and a time of
            // 1000.9 s, nowSeconds is 1000, so the channel closes only from 1001 on.
            if (channel.expiresAt != 0 && channel.expiresAt < nowSeconds) {
                expired << topic;
            }
        }
        // Topics are gathered first and closed afterwards, so the channels map is not being
        // iterated while closeChannel runs.
        for (const QString &topic : expired) {
            connection->closeChannel(topic, QStringLiteral("Token has expired"));
        }
    }
}

void RealtimeHub::onNotification(const QString &channel, const QString &payload)
{
    if (channel == QLatin1String(auth::SessionGate::kChannel)) {
        // Remembered process-wide too, so a join still under way is refused.
        auth::SessionGate::ended({payload});
        return;
    }
    if (channel != QLatin1String(kNotifyChannel)) {
        return;
    }
    // Notices that Change cannot parse are dropped without effect.
    auto change = Change::fromNotification(payload);
    if (!change) {
        return;
    }
    const QString key = change->schema + QLatin1Char('.') + change->table;
    // Feeds are keyed like tables and created on the first change for that table.
    auto &feed = m_feeds[key];
    if (!feed) {
        feed = std::make_unique<ChangeFeed>(*this);
    }
    feed->push(std::move(*change));
}

void RealtimeHub::closeSessions(const QStringList &sessionIds)
{
    const auto connections = m_connections;
    for (RealtimeConnection *connection : connections) {
        QStringList ended;
        for (const auto &[topic, channel] : connection->channels()) {
            // A channel whose claims lack session_id yields an empty string, which matches only if
            // an empty id was listed.
            if (sessionIds.contains(channel.claims.value(QStringLiteral("session_id")).toString())) {
                ended << topic;
            }
        }
        for (const QString &topic : ended) {
            connection->closeChannel(topic, RealtimeConnection::sessionEndedText());
        }
    }
}

QCoro::Task<std::optional<TableInfo>> RealtimeHub::describe(QString schema, QString table)
{
    // Only published tables are cached; an unpublished lookup returns nullopt and is queried again
    // on every call.
    const QString key = schema + QLatin1Char('.') + table;
    if (const auto found = m_tables.find(key); found != m_tables.end()) {
        // An explicit copy: GCC 12 moves from an lvalue named in co_return.
        TableInfo copy = found->second;
        co_return copy;
    }
    auto lease = co_await m_pool.acquire();
    // to_regclass on the %I-quoted names gives null for an unknown table, so no row is returned;
    // columns come in attnum order, with system and dropped columns left out.
    const db::PgResult result = co_await lease->exec(
        QByteArrayLiteral(
            "select (select json_agg(json_build_object('name', a.attname, 'type', t.typname) order by a.attnum)"
            "          from pg_attribute a join pg_type t on t.oid = a.atttypid"
            "         where a.attrelid = p.relid and a.attnum > 0 and not a.attisdropped)::text"
            "  from realtime.published_tables p"
            " where p.relid = to_regclass(format('%I.%I', $1::text, $2::text))"),
        db::params(schema, table));
    if (result.rows() == 0) {
        co_return std::nullopt;
    }
    TableInfo info;
    info.schema = schema;
    info.table = table;
    info.columns = QJsonDocument::fromJson(result.raw(0, 0)).array();
    for (const QJsonValue &column : std::as_const(info.columns)) {
        // The name set sits beside the ordered array so that column membership can be checked
        // directly.
        info.columnNames.insert(column.toObject().value(QStringLiteral("name")).toString());
    }
    m_tables[key] = info;
    co_return info;
}

} // namespace lumivra::realtime
