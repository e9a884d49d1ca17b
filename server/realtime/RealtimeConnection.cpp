/*
 * Serves one client's WebSocket that speaks the Phoenix channel protocol. Text frames are parsed
 * and queued, then drain handles them one at a time, awaiting joins and token refreshes so each
 * finishes before the next message. A join verifies the access token or the connection's API key,
 * checks that the session is live, checks each postgres_changes request against the hub's table
 * descriptions and stores a Channel under its topic. Change delivery reads those channels through
 * hasChannel and sendText. QPointer checks follow each await because the connection may be
 * destroyed while suspended.
 */
#include "realtime/RealtimeConnection.h"

#include "auth/Caller.h"
#include "auth/SessionGate.h"
#include "realtime/RealtimeHub.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace lumivra::realtime {

namespace {

qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

QJsonObject reason(const QString &text) { return QJsonObject{{QStringLiteral("reason"), text}}; }

PhoenixMessage push(const QString &topic, const QString &event, const QJsonObject &payload,
                    const QJsonValue &joinRef = QJsonValue::Null)
{
    PhoenixMessage message;
    message.topic = topic;
    message.event = event;
    message.payload = payload;
    message.joinRef = joinRef;
    return message;
}

QString channelName(const QString &topic)
{
    // For example, "realtime:room1" becomes "room1"; 9 is the length of the prefix.
    return topic.startsWith(QLatin1String("realtime:")) ? topic.mid(9) : topic;
}

} // namespace

RealtimeConnection::RealtimeConnection(std::unique_ptr<QWebSocket> socket, RealtimeHub &hub, QByteArray apiKey)
    : m_socket(std::move(socket)), m_hub(hub), m_apiKey(std::move(apiKey)), m_lastSeenMs(nowMs())
{
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &RealtimeConnection::onText);
    // Any inbound traffic, including binary frames and pongs, updates m_lastSeenMs.
    connect(m_socket.get(), &QWebSocket::binaryMessageReceived, this, [this] { m_lastSeenMs = nowMs(); });
    connect(m_socket.get(), &QWebSocket::pong, this, [this] { m_lastSeenMs = nowMs(); });
    connect(m_socket.get(), &QWebSocket::disconnected, this, &RealtimeConnection::closed);
}

RealtimeConnection::~RealtimeConnection()
{
    if (m_socket) {
        // Disconnecting first means the signals that abort emits reach no slot of this object
        // while it is being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

bool RealtimeConnection::hasChannel(const QString &topic, const QJsonValue &joinRef) const
{
    const auto found = m_channels.find(topic);
    // A rejoin of the same topic stores a different join ref, so work planned for an earlier join
    // is not sent on the new one.
    return found != m_channels.end() && found->second.joinRef == joinRef;
}

void RealtimeConnection::send(const PhoenixMessage &message) { sendText(message.toText()); }

void RealtimeConnection::sendText(const QString &frame)
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->sendTextMessage(frame);
    }
}

void RealtimeConnection::closeChannel(const QString &topic, const QString &reasonText)
{
    const auto found = m_channels.find(topic);
    if (found == m_channels.end()) {
        return;
    }
    const QJsonValue joinRef = found->second.joinRef;
    // The channel is erased before the frames are sent, so no further change events are sent for
    // it.
    m_channels.erase(found);
    send(push(topic, QStringLiteral("system"),
              QJsonObject{{QStringLiteral("channel"), channelName(topic)},
                          {QStringLiteral("extension"), QStringLiteral("system")},
                          {QStringLiteral("message"), reasonText},
                          {QStringLiteral("status"), QStringLiteral("error")}},
              joinRef));
    PhoenixMessage close = push(topic, QStringLiteral("phx_close"), {}, joinRef);
    // The close frame carries the join ref as its ref too.
    close.ref = joinRef;
    send(close);
}

void RealtimeConnection::failAllChannels()
{
    auto channels = std::move(m_channels);
    // A moved-from map is valid but unspecified, so it is cleared to make sure no channel remains
    // while the error frames go out.
    m_channels.clear();
    for (const auto &[topic, channel] : channels) {
        PhoenixMessage error = push(topic, QStringLiteral("phx_error"), {}, channel.joinRef);
        error.ref = channel.joinRef;
        send(error);
    }
}

void RealtimeConnection::drop()
{
    // Clearing the channels first stops deliveries before the socket is aborted.
    m_channels.clear();
    if (m_socket) {
        m_socket->abort();
    }
}

void RealtimeConnection::onText(const QString &text)
{
    m_lastSeenMs = nowMs();
    auto message = PhoenixMessage::parse(text);
    if (!message) {
        return;
    }
    m_inbox.push_back(std::move(*message));
    // If a drain is already running and suspended, the message waits in m_inbox and that drain
    // handles it in order.
    if (!m_draining) {
        drain();
    }
}

QCoro::Task<void> RealtimeConnection::drain()
{
    QPointer<RealtimeConnection> self(this);
    m_draining = true;
    // self is checked on each pass because an awaited join or refresh may outlive the connection;
    // after that, no member may be touched.
    while (self && !m_inbox.empty()) {
        PhoenixMessage message = std::move(m_inbox.front());
        m_inbox.pop_front();
        if (message.topic == QLatin1String("phoenix") && message.event == QLatin1String("heartbeat")) {
            send(PhoenixMessage::reply(message, QStringLiteral("ok"), {}));
        } else if (message.event == QLatin1String("phx_join")) {
            co_await join(std::move(message));
        } else if (message.event == QLatin1String("access_token")) {
            co_await refreshToken(std::move(message));
        } else if (message.event == QLatin1String("phx_leave")) {
            leave(message);
        } else if (!m_channels.contains(message.topic) && !message.ref.isNull()) {
            send(PhoenixMessage::reply(message, QStringLiteral("error"), reason(QStringLiteral("unmatched topic"))));
        }
        // Broadcast and presence traffic on joined topics is not offered; it is ignored.
    }
    // m_draining is reset only if the object still exists.
    if (self) {
        m_draining = false;
    }
}

std::optional<RealtimeConnection::Identity> RealtimeConnection::verify(const QByteArray &token, QString *error) const
{
    http::HttpRequest carrier;
    // The token is wrapped in a request with a Bearer authorization header so resolveCaller can
    // check it like an HTTP call. error must not be null.
    carrier.headers.append({QByteArrayLiteral("authorization"), QByteArrayLiteral("Bearer ") + token});
    const auth::CallerResult resolved =
        auth::resolveCaller(carrier, m_hub.secret(), QDateTime::currentSecsSinceEpoch());
    if (!resolved.caller) {
        *error = resolved.error;
        return std::nullopt;
    }
    Identity identity;
    identity.role = resolved.caller->role;
    identity.claims = resolved.caller->claims;
    const QJsonValue exp = identity.claims.value(QStringLiteral("exp"));
    // A missing or non-numeric exp gives 0, which Channel treats as a token that never expires.
    identity.expiresAt = exp.isDouble() ? qint64(exp.toDouble()) : 0;
    return identity;
}

QCoro::Task<void> RealtimeConnection::join(PhoenixMessage message)
{
    QPointer<RealtimeConnection> self(this);
    const QJsonValue token = message.payload.value(QStringLiteral("access_token"));
    QString error;
    // When the payload has no access_token string, the connection's API key is verified instead.
    const auto identity = verify(token.isString() ? token.toString().toUtf8() : m_apiKey, &error);
    if (!identity) {
        send(PhoenixMessage::reply(message, QStringLiteral("error"), reason(error)));
        co_return;
    }
    const bool live = co_await sessionLive(identity->claims, identity->role);
    if (!self) {
        co_return;
    }
    if (!live) {
        send(PhoenixMessage::reply(message, QStringLiteral("error"), reason(sessionEndedText())));
        co_return;
    }
    const QJsonArray requested = message.payload.value(QStringLiteral("config")).toObject()
                                     .value(QStringLiteral("postgres_changes")).toArray();
    Channel channel;
    channel.topic = message.topic;
    // joinRef falls back to ref when the client sent none, so hasChannel and the close frames all
    // use the same value.
    channel.joinRef = message.joinRef.isNull() ? message.ref : message.joinRef;
    channel.role = identity->role;
    channel.claims = identity->claims;
    channel.claimsJson = QJsonDocument(identity->claims).toJson(QJsonDocument::Compact);
    channel.expiresAt = identity->expiresAt;
    QJsonArray accepted;
    for (const QJsonValue &entry : requested) {
        const QJsonObject spec = entry.toObject();
        ChangeBinding binding;
        // event defaults to "*" and is upper-cased, so "insert" becomes "INSERT"; schema defaults
        // to "public".
        binding.event = spec.value(QStringLiteral("event")).toString(QStringLiteral("*")).toUpper();
        binding.schema = spec.value(QStringLiteral("schema")).toString(QStringLiteral("public"));
        binding.table = spec.value(QStringLiteral("table")).toString();
        binding.filterText = spec.value(QStringLiteral("filter")).toString();
        if (binding.event != QLatin1String("*") && binding.event != QLatin1String("INSERT")
            && binding.event != QLatin1String("UPDATE") && binding.event != QLatin1String("DELETE")) {
            send(PhoenixMessage::reply(message, QStringLiteral("error"),
                                       reason(QStringLiteral("Invalid event: %1").arg(binding.event))));
            // Any invalid binding fails the whole join: no channel is stored, and bindings
            // accepted before it are discarded.
            co_return;
        }
        if (!binding.filterText.isEmpty()) {
            binding.filter = RowFilter::parse(binding.filterText);
            if (!binding.filter) {
                send(PhoenixMessage::reply(message, QStringLiteral("error"),
                                           reason(QStringLiteral("Invalid filter: only column=eq.value is supported"))));
                co_return;
            }
        }
        const std::optional<TableInfo> table = co_await m_hub.describe(binding.schema, binding.table);
        if (!self) {
            co_return;
        }
        // A filter must name a column of the described table.
        if (!table || (binding.filter && !table->columnNames.contains(binding.filter->column))) {
            send(PhoenixMessage::reply(
                message, QStringLiteral("error"),
                reason(QStringLiteral("Unable to subscribe to changes with given parameters: %1.%2 %3")
                           .arg(binding.schema, binding.table, binding.filterText))));
            co_return;
        }
        binding.id = m_hub.nextBindingId();
        QJsonObject echo{{QStringLiteral("id"), binding.id},
                         {QStringLiteral("event"), spec.value(QStringLiteral("event")).toString(QStringLiteral("*"))},
                         {QStringLiteral("schema"), binding.schema},
                         {QStringLiteral("table"), binding.table}};
        if (!binding.filterText.isEmpty()) {
            echo.insert(QStringLiteral("filter"), binding.filterText);
        }
        accepted.append(echo);
        channel.bindings.push_back(std::move(binding));
    }
    // The session may have ended while the tables were looked up; its notice
    // found no channel to close then.
    const QString sessionId = channel.claims.value(QStringLiteral("session_id")).toString();
    if (!sessionId.isEmpty() && auth::SessionGate::knownEnded(sessionId)) {
        send(PhoenixMessage::reply(message, QStringLiteral("error"), reason(sessionEndedText())));
        co_return;
    }
    const QString topic = channel.topic;
    const QJsonValue joinRef = channel.joinRef;
    const bool hasChanges = !channel.bindings.empty();
    // Replaces any earlier channel on the same topic, and with it the earlier join ref.
    m_channels[topic] = std::move(channel);
    send(PhoenixMessage::reply(message, QStringLiteral("ok"), QJsonObject{{QStringLiteral("postgres_changes"), accepted}}));
    // The subscribed notice is sent only when the join asked for at least one change binding.
    if (hasChanges) {
        send(push(topic, QStringLiteral("system"),
                  QJsonObject{{QStringLiteral("channel"), channelName(topic)},
                              {QStringLiteral("extension"), QStringLiteral("postgres_changes")},
                              {QStringLiteral("message"), QStringLiteral("Subscribed to PostgreSQL")},
                              {QStringLiteral("status"), QStringLiteral("ok")}},
                  joinRef));
    }
}

QString RealtimeConnection::sessionEndedText() { return QStringLiteral("Your session has ended. Please sign in again."); }

QCoro::Task<bool> RealtimeConnection::sessionLive(const QJsonObject &claims, QString role)
{
    // With no session gate, every session counts as live.
    if (m_hub.sessions() == nullptr) {
        co_return true;
    }
    auth::Caller caller;
    caller.role = std::move(role);
    caller.userId = claims.value(QStringLiteral("sub")).toString();
    caller.claims = claims;
    const auth::SessionGate::Verdict verdict = co_await m_hub.sessions()->check(caller);
    co_return verdict == auth::SessionGate::Verdict::Live;
}

QCoro::Task<void> RealtimeConnection::refreshToken(PhoenixMessage message)
{
    QPointer<RealtimeConnection> self(this);
    // An access_token for a topic that is not joined is ignored without a reply.
    if (!m_channels.contains(message.topic)) {
        co_return;
    }
    QString error;
    const auto identity = verify(message.payload.value(QStringLiteral("access_token")).toString().toUtf8(), &error);
    if (!identity) {
        // An invalid token closes the channel with the verifier's error text.
        closeChannel(message.topic, error);
        co_return;
    }
    // A token of an ended session must not keep (or revive) the channel.
    const bool live = co_await sessionLive(identity->claims, identity->role);
    if (!self) {
        co_return;
    }
    // The channel is looked up again because it may have been left or closed during the await.
    const auto found = m_channels.find(message.topic);
    if (found == m_channels.end()) {
        co_return;
    }
    const QString sessionId = identity->claims.value(QStringLiteral("session_id")).toString();
    if (!live || (!sessionId.isEmpty() && auth::SessionGate::knownEnded(sessionId))) {
        closeChannel(message.topic, sessionEndedText());
        co_return;
    }
    Channel &channel = found->second;
    // Later deliveries read the role and claimsJson at delivery time, so they use the new
    // identity.
    channel.role = identity->role;
    channel.claims = identity->claims;
    channel.claimsJson = QJsonDocument(identity->claims).toJson(QJsonDocument::Compact);
    channel.expiresAt = identity->expiresAt;
}

void RealtimeConnection::leave(const PhoenixMessage &message)
{
    const auto found = m_channels.find(message.topic);
    // leave answers ok even for an unjoined topic, using the message's own join ref in that case.
    const QJsonValue joinRef = found != m_channels.end() ? found->second.joinRef : message.joinRef;
    if (found != m_channels.end()) {
        m_channels.erase(found);
    }
    send(PhoenixMessage::reply(message, QStringLiteral("ok"), {}));
    PhoenixMessage close = push(message.topic, QStringLiteral("phx_close"), {}, joinRef);
    close.ref = joinRef;
    send(close);
}

} // namespace lumivra::realtime
