#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

namespace lumivra::http {

struct HttpResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    static HttpResponse json(int status, const QJsonValue &value);
    // A raw JSON text produced elsewhere (for example assembled by PostgreSQL).
    static HttpResponse rawJson(int status, QByteArray json);
    static HttpResponse text(int status, QByteArray body, QByteArray contentType = "text/plain; charset=utf-8");
    static HttpResponse empty(int status);
    // {"error": message} — the shape the client shows unchanged.
    static HttpResponse error(int status, const QString &message);

    HttpResponse &withHeader(QByteArray name, QByteArray value);
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
};

} // namespace lumivra::http
