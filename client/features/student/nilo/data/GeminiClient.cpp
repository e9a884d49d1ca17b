/*
 * Sends chat turns to the "gemini-proxy" server function and downloads reference pictures. send
 * packs each message's request form, in order, with the persona and language into one JSON body,
 * awaits invokeExpecting200 and turns the answer object into a ChatMessage. fetchPicture downloads
 * an http or https address through one shared network manager and returns empty bytes whenever the
 * address or the request fails.
 */
#include "features/student/nilo/data/GeminiClient.h"

#include "core/supabase/StrictFunctionCall.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcoronetworkreply.h>

namespace lumivra {

namespace {

constexpr int kPictureTimeoutMs = 20000;
constexpr qint64 kPictureMaxBytes = 8 * 1024 * 1024;

} // namespace

QCoro::Task<ChatMessage> GeminiClient::send(QList<ChatMessage> messages, QString language, QString persona) const
{
    QJsonArray list;
    for (const ChatMessage &message : messages) {
        list.append(message.toRequest());
    }
    QJsonObject body;
    body.insert(QStringLiteral("persona"), persona);
    body.insert(QStringLiteral("messages"), list);
    body.insert(QStringLiteral("language"), language);
    const QJsonValue answer = co_await invokeExpecting200(QStringLiteral("gemini-proxy"), body);
    co_return ChatMessage::fromAnswer(answer.toObject());
}

QCoro::Task<QByteArray> GeminiClient::fetchPicture(QString url) const
{
    const QUrl address(url);
    // Anything other than a valid http or https address returns empty before a request is made,
    // for example a file: or ftp: URL.
    if (!address.isValid() || (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http"))) {
        co_return QByteArray();
    }
    // Created on the first call and reused by every later fetch.
    static QNetworkAccessManager *network = new QNetworkAccessManager;
    QNetworkRequest request(address);
    request.setTransferTimeout(kPictureTimeoutMs);
    // Redirects are followed unless they lead from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network->get(request);
    co_await reply;
    QByteArray bytes;
    if (reply->error() == QNetworkReply::NoError) {
        // At most kPictureMaxBytes (8 MiB) of the body is taken, and on any network error the
        // result stays empty.
        bytes = reply->read(kPictureMaxBytes);
    }
    reply->deleteLater();
    co_return bytes;
}

const GeminiClient &geminiClientProvider()
{
    static const GeminiClient client;
    return client;
}

} // namespace lumivra
