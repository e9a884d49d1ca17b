/*
 * Sends one request through QNetworkAccessManager and turns the reply into an HttpResult without
 * throwing. A missing manager, a reply deleted while waiting, or a reply with no HTTP status each
 * become a transportError with status 0.
 */
#include "core/supabase/HttpTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <qcoro/qcoronetworkreply.h>

namespace lumivra {

namespace {
constexpr int TransferTimeoutMs = 30000;
}

QCoro::Task<HttpResult> sendHttp(QNetworkAccessManager *manager, QNetworkRequest request, QByteArray method,
                                 QByteArray body)
{
    HttpResult result;
    if (manager == nullptr) {
        result.transportError = QStringLiteral("The backend client is not available");
        co_return result;
    }
    // Thirty seconds without any transfer progress aborts the request, which then ends without a
    // status.
    request.setTransferTimeout(TransferTimeoutMs);
    // Redirects are followed, except those that go from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *sent = manager->sendCustomRequest(request, method, body);
    // The guarded pointer detects a reply deleted elsewhere during the await.
    QPointer<QNetworkReply> reply = sent;
    co_await sent;
    if (reply.isNull()) {
        result.transportError = QStringLiteral("The request was cancelled");
        co_return result;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Any HTTP status, 4xx and 5xx included, counts as an answer; only a reply without one is a
    // transport failure.
    if (status.isValid() && status.toInt() > 0) {
        result.status = status.toInt();
        result.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.body = reply->readAll();
        for (const auto &pair : reply->rawHeaderPairs()) {
            result.headers.append(pair);
        }
    } else {
        result.transportError = reply->errorString();
        if (result.transportError.isEmpty()) {
            result.transportError = QStringLiteral("Network request failed");
        }
    }
    reply->deleteLater();
    co_return result;
}

} // namespace lumivra
