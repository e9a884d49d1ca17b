/*
 * Keeps routes in registration order and, for a method and path, picks the matching route with the
 * longest path. A specific route therefore wins over a broader prefix or area, whichever was added
 * first.
 */
#include "http/Router.h"

namespace lumivra::http {

void Router::exact(QByteArray method, QString path, Handler handler)
{
    m_routes.push_back({std::move(method), std::move(path), false, std::move(handler)});
}

void Router::prefix(QByteArray method, QString pathPrefix, Handler handler)
{
    m_routes.push_back({std::move(method), std::move(pathPrefix), true, std::move(handler)});
}

void Router::area(QString pathPrefix, Handler handler)
{
    m_routes.push_back({QByteArray(), std::move(pathPrefix), true, std::move(handler)});
}

const Handler *Router::find(const QByteArray &method, const QString &path, bool *methodMismatch) const
{
    const Route *best = nullptr;
    bool pathMatched = false;
    for (const Route &route : m_routes) {
        const bool matches = route.isPrefix ? path.startsWith(route.path) : path == route.path;
        if (!matches) {
            continue;
        }
        pathMatched = true;
        if (!route.method.isEmpty() && route.method != method) {
            continue;
        }
        // A longer path wins. At equal length an exact route replaces the one held, so exact "/a/"
        // beats prefix "/a/". Of two equal prefixes, the earlier one stays.
        if (best == nullptr || route.path.size() > best->path.size()
            || (route.path.size() == best->path.size() && !route.isPrefix)) {
            best = &route;
        }
    }
    if (methodMismatch != nullptr) {
        *methodMismatch = best == nullptr && pathMatched;
    }
    return best ? &best->handler : nullptr;
}

} // namespace lumivra::http
