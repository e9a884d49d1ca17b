/*
 * Keeps an in-memory copy of one table's rows in step with the database through a realtime
 * websocket. The rows may be filtered by one column equality and ordered. start opens the socket;
 * once it connects, connectFeed joins the channel with the current bearer token and starts the
 * heartbeat. An ok reply to that join triggers loadRows, which fetches the rows. Changes that
 * arrive before the fetch ends are queued and replayed onto it; later ones are applied at once.
 * After each change the rows are re-sorted and rowsChanged is emitted, and failures go out through
 * failed.
 */
#include "core/supabase/LiveQuery.h"

#include "core/supabase/BackendError.h"
#include "core/supabase/PostgrestQuery.h"
#include "core/supabase/SupabaseClient.h"

#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>

namespace lumivra {

namespace {
constexpr int HeartbeatMs = 25000;

// Orders JSON scalars the way the database would for the usual column types.
bool lessThan(const QJsonValue &a, const QJsonValue &b)
{
    if (a.isNull() || a.isUndefined()) {
        return false; // nulls last
    }
    if (b.isNull() || b.isUndefined()) {
        return true;
    }
    if (a.isDouble() && b.isDouble()) {
        return a.toDouble() < b.toDouble();
    }
    return a.toVariant().toString() < b.toVariant().toString();
}
} // namespace

LiveQuery::LiveQuery(SupabaseClient *client, LiveQuerySpec spec, QObject *parent)
    : QObject(parent), m_client(client), m_spec(std::move(spec))
{
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &LiveQuery::onMessage);
    connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](QAbstractSocket::SocketError) {
        // Socket errors after stop() are not reported.
        if (!m_stopped) {
            Q_EMIT failed(m_socket.errorString());
        }
    });
    connect(&m_socket, &QWebSocket::connected, this, [this] { connectFeed(); });
    if (m_client) {
        // A renewed token must reach the feed, or it stops delivering when the old one expires.
        connect(&m_client->auth(), &AuthClient::authStateChanged, this, [this](const AuthState &state) {
            // Sent only after a join has gone out and while the socket is connected; the join
            // itself already carries the token current at that time.
            if (state.session && !m_joinRef.isEmpty() && m_socket.state() == QAbstractSocket::ConnectedState) {
                send(topic(), QStringLiteral("access_token"),
                     QJsonObject{{QStringLiteral("access_token"), state.session->accessToken}});
            }
        });
    }
    // The timer sends a heartbeat every 25 seconds once connectFeed starts it, until stop().
    m_heartbeat.setInterval(HeartbeatMs);
    connect(&m_heartbeat, &QTimer::timeout, this,
            [this] { send(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), QJsonObject()); });
}

LiveQuery::~LiveQuery() { stop(); }

QString LiveQuery::filterText() const
{
    // Example: column "room_id" gives "room_id=eq." followed by filterValue's rendering of the
    // value; the same text goes into both the topic and the join filter, so the two match.
    return m_spec.filterColumn + QStringLiteral("=eq.") + PostgrestQuery::filterValue(m_spec.filterValue);
}

QString LiveQuery::topic() const
{
    // Example: table "messages" filtered on room_id becomes
    // "realtime:public:messages:room_id=eq.…"; onMessage drops any message under another topic.
    QString name = QStringLiteral("realtime:public:") + m_spec.table;
    if (!m_spec.filterColumn.isEmpty()) {
        name += QLatin1Char(':') + filterText();
    }
    return name;
}

void LiveQuery::start()
{
    if (!m_client) {
        Q_EMIT failed(QStringLiteral("The backend client is not available."));
        return;
    }
    // Clearing m_stopped lets the error handler and the coroutines of this run go on.
    m_stopped = false;
    QUrl url = m_client->url();
    // https becomes wss and any other scheme ws; the realtime path is appended to the base path,
    // and setQuery replaces any query the base address had with the anonymous key and protocol
    // version.
    url.setScheme(url.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setPath(url.path() + QStringLiteral("/realtime/v1/websocket"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("apikey"), m_client->anonKey());
    query.addQueryItem(QStringLiteral("vsn"), QStringLiteral("1.0.0"));
    url.setQuery(query);
    m_socket.open(url);
}

void LiveQuery::stop()
{
    // Set before closing, so coroutines that resume later and errors raised during the close both
    // see it and stand down.
    m_stopped = true;
    m_heartbeat.stop();
    if (m_socket.state() != QAbstractSocket::UnconnectedState) {
        m_socket.close();
    }
}

void LiveQuery::send(const QString &topic, const QString &event, const QJsonObject &payload)
{
    // Each message gets a fresh increasing ref; the join reply is recognised through it.
    const QString ref = QString::number(++m_ref);
    QJsonObject message{{QStringLiteral("topic"), topic},
                        {QStringLiteral("event"), event},
                        {QStringLiteral("payload"), payload},
                        {QStringLiteral("ref"), ref}};
    // Heartbeats on "phoenix" belong to no channel, so only channel messages carry join_ref.
    if (topic != QLatin1String("phoenix")) {
        message.insert(QStringLiteral("join_ref"), m_joinRef);
    }
    m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

QCoro::Task<void> LiveQuery::connectFeed()
{
    QPointer<LiveQuery> self(this);
    if (!m_client) {
        co_return;
    }
    // Awaiting the token may renew the session; meanwhile the object may be destroyed or stopped,
    // hence the checks on self and m_stopped.
    const QString token = co_await m_client->auth().bearerToken();
    if (!self || m_stopped) {
        co_return;
    }
    QJsonObject change{{QStringLiteral("event"), QStringLiteral("*")},
                       {QStringLiteral("schema"), QStringLiteral("public")},
                       {QStringLiteral("table"), m_spec.table}};
    if (!m_spec.filterColumn.isEmpty()) {
        change.insert(QStringLiteral("filter"), filterText());
    }
    const QJsonObject config{
        {QStringLiteral("broadcast"), QJsonObject{{QStringLiteral("self"), false}}},
        {QStringLiteral("presence"), QJsonObject{{QStringLiteral("key"), QString()}}},
        {QStringLiteral("postgres_changes"), QJsonArray{change}},
    };
    // send increments m_ref before use, so the join's ref will be m_ref + 1; recording it first
    // lets send attach it as join_ref and lets onMessage recognise the reply.
    m_joinRef = QString::number(m_ref + 1);
    send(topic(), QStringLiteral("phx_join"),
         QJsonObject{{QStringLiteral("config"), config}, {QStringLiteral("access_token"), token}});
    m_heartbeat.start();
}

QCoro::Task<void> LiveQuery::loadRows()
{
    QPointer<LiveQuery> self(this);
    // m_loading keeps a second ok reply from starting an overlapping fetch.
    if (!m_client || m_loading) {
        co_return;
    }
    m_loading = true;
    PostgrestQuery query = m_client->from(m_spec.table).select();
    if (!m_spec.filterColumn.isEmpty()) {
        query.eq(m_spec.filterColumn, m_spec.filterValue);
    }
    if (!m_spec.orderColumn.isEmpty()) {
        query.order(m_spec.orderColumn, m_spec.ascending);
    }
    QJsonArray rows;
    QString failure;
    // The error is captured instead of thrown, so the destroyed and stopped checks run first; a
    // failure then goes out only through failed.
    try {
        rows = co_await query.execute();
    } catch (const std::exception &error) {
        failure = errorMessage(error);
    }
    if (!self || m_stopped) {
        co_return;
    }
    m_loading = false;
    if (!failure.isEmpty()) {
        Q_EMIT failed(failure);
        co_return;
    }
    m_rows = rows;
    m_loaded = true;
    // Queued changes are replayed in arrival order on top of the fetched rows, so updates that
    // raced the fetch are kept; replaying one already included just replaces that row.
    const auto pending = std::exchange(m_pending, {});
    for (const QJsonObject &change : pending) {
        applyChange(change);
    }
    sortRows();
    Q_EMIT rowsChanged(m_rows);
}

void LiveQuery::onMessage(const QString &text)
{
    // Text that is not a JSON object yields an empty object, whose empty topic fails the topic
    // check below.
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString event = message.value(QLatin1String("event")).toString();
    const QJsonObject payload = message.value(QLatin1String("payload")).toObject();
    if (message.value(QLatin1String("topic")).toString() != topic()) {
        return;
    }
    // Only the reply whose ref equals the join's decides between loading and failing; other
    // replies fall through and are ignored.
    if (event == QLatin1String("phx_reply") && message.value(QLatin1String("ref")).toString() == m_joinRef) {
        if (payload.value(QLatin1String("status")).toString() == QLatin1String("ok")) {
            loadRows();
        } else {
            const QJsonObject response = payload.value(QLatin1String("response")).toObject();
            QString reason = response.value(QLatin1String("reason")).toString();
            if (reason.isEmpty()) {
                reason = QStringLiteral("Could not subscribe to live updates.");
            }
            Q_EMIT failed(reason);
        }
        return;
    }
    if (event == QLatin1String("postgres_changes")) {
        const QJsonObject data = payload.value(QLatin1String("data")).toObject();
        // Until the first fetch finishes, changes are only queued.
        if (!m_loaded) {
            m_pending.append(data);
            return;
        }
        applyChange(data);
        sortRows();
        Q_EMIT rowsChanged(m_rows);
        return;
    }
    // Both kinds are reported only when their status is "error"; other system messages are
    // ignored.
    if (event == QLatin1String("phx_error") || event == QLatin1String("system")) {
        if (payload.value(QLatin1String("status")).toString() == QLatin1String("error")) {
            Q_EMIT failed(payload.value(QLatin1String("message")).toString(QStringLiteral("Live updates failed.")));
        }
    }
}

void LiveQuery::applyChange(const QJsonObject &data)
{
    // The type comes from "type", or from "eventType" when that is absent; DELETE finds the row by
    // old_record, every other type by record, both under the spec's primary key.
    const QString type = data.value(QLatin1String("type")).toString(data.value(QLatin1String("eventType")).toString());
    const QJsonObject record = data.value(QLatin1String("record")).toObject();
    const QJsonObject old = data.value(QLatin1String("old_record")).toObject();
    const QString &key = m_spec.primaryKey;
    const QJsonValue id = type == QLatin1String("DELETE") ? old.value(key) : record.value(key);
    qsizetype at = -1;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        // Whole JSON values are compared, so an id 3 stored as a number does not match "3" stored
        // as text.
        if (m_rows.at(i).toObject().value(key) == id) {
            at = i;
            break;
        }
    }
    // Example with key "id": a DELETE of 3 removes that row if present; an UPDATE of 3 replaces
    // it, or appends it when missing; an INSERT of an existing 3 replaces the row, so it never
    // appears twice; any type with a matching row replaces it.
    if (type == QLatin1String("DELETE")) {
        if (at >= 0) {
            m_rows.removeAt(at);
        }
    } else if (at >= 0) {
        m_rows.replace(at, record);
    } else if (type == QLatin1String("INSERT") || type == QLatin1String("UPDATE")) {
        m_rows.append(record);
    }
}

void LiveQuery::sortRows()
{
    if (m_spec.orderColumn.isEmpty()) {
        return;
    }
    // Rows are copied into a QList, stably sorted by the order column and copied back into the
    // array.
    QList<QJsonValue> rows(m_rows.begin(), m_rows.end());
    const QString column = m_spec.orderColumn;
    const bool ascending = m_spec.ascending;
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonValue &a, const QJsonValue &b) {
        const QJsonValue x = a.toObject().value(column);
        const QJsonValue y = b.toObject().value(column);
        // Descending swaps the arguments, which also moves nulls from last to first.
        return ascending ? lessThan(x, y) : lessThan(y, x);
    });
    m_rows = QJsonArray();
    for (const QJsonValue &row : rows) {
        m_rows.append(row);
    }
}

} // namespace lumivra
