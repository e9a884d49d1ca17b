#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWebSocket>

#include <functional>

namespace lumivra::testing {

// A test client of /realtime/v1/websocket that records every frame it receives.
class RealtimeClient final {
public:
    RealtimeClient(const QString &baseUrl, const QByteArray &apiKey);

    [[nodiscard]] bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QString &topic, const QString &event, const QJsonObject &payload, const QString &ref);
    // Joins `topic` with postgres_changes entries; returns the phx_reply payload.
    QJsonObject join(const QString &topic, const QJsonArray &changes, const QByteArray &accessToken);

    // Waits until a received frame satisfies `match`, up to `timeoutMs`; returns it or an empty object.
    QJsonObject waitFor(const std::function<bool(const QJsonObject &)> &match, int timeoutMs = 5000);
    // Lets the event loop run for a while (so frames that should not come have the chance to).
    static void pump(int milliseconds);
    // Frames received so far with this event name.
    [[nodiscard]] QList<QJsonObject> frames(const QString &event) const;

private:
    QWebSocket m_socket;
    QList<QJsonObject> m_received;
    int m_ref = 0;
};

} // namespace lumivra::testing
