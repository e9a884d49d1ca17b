#pragma once

#include "realtime/Channel.h"
#include "realtime/PhoenixMessage.h"

#include <QObject>
#include <QWebSocket>

#include <qcoro/qcorotask.h>

#include <deque>
#include <map>
#include <memory>

namespace lumivra::realtime {

class RealtimeHub;

// One client socket speaking the Phoenix channel protocol: joins with
// postgres_changes bindings, heartbeats, token refreshes and leaves. Messages
// are handled one at a time, in the order they arrived.
class RealtimeConnection final : public QObject {
    Q_OBJECT
public:
    RealtimeConnection(std::unique_ptr<QWebSocket> socket, RealtimeHub &hub, QByteArray apiKey);
    ~RealtimeConnection() override;

    [[nodiscard]] const std::map<QString, Channel> &channels() const { return m_channels; }
    [[nodiscard]] bool hasChannel(const QString &topic, const QJsonValue &joinRef) const;
    [[nodiscard]] qint64 lastSeenMs() const { return m_lastSeenMs; }

    void send(const PhoenixMessage &message);
    // A frame already serialised.
    void sendText(const QString &frame);
    // Ends one channel with a system error (for example an expired token).
    void closeChannel(const QString &topic, const QString &reason);
    static QString sessionEndedText();
    // Tells every channel it failed, so clients re-join and re-fetch.
    void failAllChannels();
    void drop();

Q_SIGNALS:
    void closed();

private:
    struct Identity {
        QString role;
        QJsonObject claims;
        qint64 expiresAt = 0;
    };

    void onText(const QString &text);
    QCoro::Task<void> drain();
    QCoro::Task<void> join(PhoenixMessage message);
    QCoro::Task<void> refreshToken(PhoenixMessage message);
    // Whether the identity's session is still live (always, without a session gate).
    QCoro::Task<bool> sessionLive(const QJsonObject &claims, QString role);
    void leave(const PhoenixMessage &message);
    [[nodiscard]] std::optional<Identity> verify(const QByteArray &token, QString *error) const;

    std::unique_ptr<QWebSocket> m_socket;
    RealtimeHub &m_hub;
    QByteArray m_apiKey;
    std::map<QString, Channel> m_channels;
    std::deque<PhoenixMessage> m_inbox;
    bool m_draining = false;
    qint64 m_lastSeenMs = 0;
};

} // namespace lumivra::realtime
