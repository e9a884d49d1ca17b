#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

class QHttpServerRequest;

namespace lumivra::http {

// A request copied out of the HTTP layer so handlers can outlive it.
struct HttpRequest {
    QByteArray method; // upper case: "GET", "POST", ...
    QUrl url;
    QString path;      // decoded path, e.g. "/rest/v1/profiles"
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QHostAddress remoteAddress;

    static HttpRequest from(const QHttpServerRequest &request);

    // Case-insensitive header lookup; empty when absent.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
    // The bearer token of the Authorization header, else the "apikey" header.
    [[nodiscard]] QByteArray bearerToken() const;
};

} // namespace lumivra::http
