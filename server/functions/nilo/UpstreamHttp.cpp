/*
 * Sends one HTTP request with any verb and waits for the whole reply under a single deadline. The
 * result is an UpstreamAnswer holding the status, the parsed JSON body, a timeout flag and the
 * transport error text. A single-shot timer aborts the reply when the deadline passes, which ends
 * the wait.
 */
#include "functions/nilo/UpstreamHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace lumivra::functions::nilo {

QCoro::Task<UpstreamAnswer> exchange(QNetworkAccessManager &network, QNetworkRequest request, QByteArray verb,
                                     QByteArray body, int timeoutMs)
{
    // A body is always sent as JSON; an empty body, as for GET, gets no Content-Type.
    if (!body.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    }
    QNetworkReply *reply = network.sendCustomRequest(request, verb, body);
    // A shared flag lets the timer lambda report the timeout to this coroutine.
    auto expired = std::make_shared<bool>(false);
    // The timer counts from sending to the end of the reply, not from the last byte received.
    // Using `reply` as its context stops it once the reply is deleted.
    QTimer::singleShot(timeoutMs, reply, [reply, expired] {
        *expired = true;
        reply->abort();
    });
    // The wait is skipped when the reply has already finished.
    if (!reply->isFinished()) {
        co_await reply;
    }
    UpstreamAnswer answer;
    answer.timedOut = *expired;
    // Status stays 0 when no HTTP status arrived, for example after an abort.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A body that is not valid JSON yields a null document.
    if (reply->isOpen()) {
        answer.json = QJsonDocument::fromJson(reply->readAll());
    }
    if (reply->error() != QNetworkReply::NoError) {
        answer.transportError = reply->errorString();
    }
    reply->deleteLater();
    co_return answer;
}

} // namespace lumivra::functions::nilo
