/*
 * Copies what handlers need out of a QHttpServerRequest into a plain HttpRequest, and provides
 * case-insensitive header lookup and bearer-token lookup over that copy.
 */
#include "http/HttpRequest.h"

#include <QHttpServerRequest>

namespace lumivra::http {

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Connect: return "CONNECT";
    case QHttpServerRequest::Method::Trace: return "TRACE";
    default: return "UNKNOWN";
    }
}

} // namespace

HttpRequest HttpRequest::from(const QHttpServerRequest &request)
{
    HttpRequest copy;
    copy.method = methodName(request.method());
    copy.url = request.url();
    // Percent-escapes are decoded, so "/a%20b" becomes "/a b".
    copy.path = copy.url.path(QUrl::FullyDecoded);
    copy.query = request.query();
    copy.headers = request.headers();
    copy.body = request.body();
    copy.remoteAddress = request.remoteAddress();
    return copy;
}

QByteArray HttpRequest::header(QByteArrayView name) const
{
    // A linear search in which the first of any repeated headers wins. An absent header and an
    // empty one both return an empty value.
    for (const auto &[key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

QByteArray HttpRequest::bearerToken() const
{
    const QByteArray authorization = header("authorization").trimmed();
    // At least one byte must follow "bearer ". "Bearer " alone trims to "Bearer" (6 bytes) and
    // falls through to apikey. "Bearer abc " gives "abc".
    if (authorization.size() > 7 && authorization.left(7).compare("bearer ", Qt::CaseInsensitive) == 0) {
        return authorization.mid(7).trimmed();
    }
    // Used whenever Authorization is missing or is not a bearer value.
    return header("apikey").trimmed();
}

} // namespace lumivra::http
