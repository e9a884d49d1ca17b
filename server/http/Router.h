#pragma once

#include "http/HttpRequest.h"
#include "http/HttpResponse.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <vector>

namespace lumivra::http {

using Handler = std::function<QCoro::Task<HttpResponse>(HttpRequest)>;

// Maps method + path to a handler. A route is either an exact path or a
// prefix ending in "/" that matches everything below it; the longest match wins.
class Router final {
public:
    void exact(QByteArray method, QString path, Handler handler);
    void prefix(QByteArray method, QString pathPrefix, Handler handler);
    // Any method under a prefix (the area does its own dispatch).
    void area(QString pathPrefix, Handler handler);

    // nullptr when nothing matches; `methodMismatch` tells 404 from 405.
    [[nodiscard]] const Handler *find(const QByteArray &method, const QString &path,
                                      bool *methodMismatch = nullptr) const;

private:
    struct Route {
        QByteArray method; // empty = any
        QString path;
        bool isPrefix;
        Handler handler;
    };
    std::vector<Route> m_routes;
};

} // namespace lumivra::http
