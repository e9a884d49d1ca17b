/*
 * Implements the realtime test client over a QWebSocket. The constructor connects and blocks until
 * the socket opens or fails. Every text frame received is parsed and appended to m_received, which
 * join(), waitFor() and frames() all search. join() sends phx_join with a fresh ref and waits for
 * the phx_reply carrying that ref. waitFor() and pump() spin nested event loops, and frames only
 * arrive while one of them runs.
 */
#include "RealtimeClient.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrl>

namespace lumivra::testing {

RealtimeClient::RealtimeClient(const QString &baseUrl, const QByteArray &apiKey)
{
    // The handler is connected before open() so no early frame is missed. A frame that is not a
    // JSON object is stored as an empty object.
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString &text) {
        m_received.append(QJsonDocument::fromJson(text.toUtf8()).object());
    });
    QString url = baseUrl;
    url.replace(QStringLiteral("http://"), QStringLiteral("ws://"));
    m_socket.open(QUrl(url + QStringLiteral("/realtime/v1/websocket?apikey=") + QString::fromUtf8(apiKey)
                       + QStringLiteral("&vsn=1.0.0")));
    // Waits at most 5 s for either connected or disconnected. Failure is not reported here;
    // callers check connected().
    QEventLoop loop;
    QObject::connect(&m_socket, &QWebSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QWebSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
}

void RealtimeClient::send(const QString &topic, const QString &event, const QJsonObject &payload, const QString &ref)
{
    const QJsonObject frame{{QStringLiteral("topic"), topic},
                            {QStringLiteral("event"), event},
                            {QStringLiteral("payload"), payload},
                            {QStringLiteral("ref"), ref},
                            {QStringLiteral("join_ref"), ref}};
    m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

QJsonObject RealtimeClient::join(const QString &topic, const QJsonArray &changes, const QByteArray &accessToken)
{
    // Pre-increment gives the first join ref "1" and every later join a new one, so replies cannot
    // be confused.
    const QString ref = QString::number(++m_ref);
    const QJsonObject config{{QStringLiteral("broadcast"), QJsonObject{{QStringLiteral("self"), false}}},
                             {QStringLiteral("presence"), QJsonObject{{QStringLiteral("key"), QString()}}},
                             {QStringLiteral("postgres_changes"), changes}};
    send(topic, QStringLiteral("phx_join"),
         QJsonObject{{QStringLiteral("config"), config}, {QStringLiteral("access_token"), QString::fromUtf8(accessToken)}},
         ref);
    // On timeout waitFor returns an empty object, so the payload, and thus any "status" read from
    // it, is empty.
    return waitFor([&](const QJsonObject &frame) {
               return frame.value(QStringLiteral("event")).toString() == QLatin1String("phx_reply")
                      && frame.value(QStringLiteral("ref")).toString() == ref;
           })
        .value(QStringLiteral("payload"))
        .toObject();
}

QJsonObject RealtimeClient::waitFor(const std::function<bool(const QJsonObject &)> &match, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    // The 2 ms poll rescans m_received, which fills only while loop.exec() is running, and quits
    // once any frame matches.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        for (const QJsonObject &frame : std::as_const(m_received)) {
            if (match(frame)) {
                loop.quit();
            }
        }
    });
    // Frames that already arrived are answered without entering the event loop.
    for (const QJsonObject &frame : std::as_const(m_received)) {
        if (match(frame)) {
            return frame;
        }
    }
    poll.start(2);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // A second scan after the loop picks the first matching frame, whether the loop ended by a
    // match or by the timeout.
    for (const QJsonObject &frame : std::as_const(m_received)) {
        if (match(frame)) {
            return frame;
        }
    }
    return {};
}

void RealtimeClient::pump(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QList<QJsonObject> RealtimeClient::frames(const QString &event) const
{
    QList<QJsonObject> result;
    for (const QJsonObject &frame : m_received) {
        if (frame.value(QStringLiteral("event")).toString() == event) {
            result.append(frame);
        }
    }
    return result;
}

} // namespace lumivra::testing
