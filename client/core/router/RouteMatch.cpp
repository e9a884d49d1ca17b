/*
 * Splits a location into its path, query and path parameters, and finds the first route whose
 * pattern fits. The query and fragment are stripped, the path is cut into non-empty segments, and
 * each pattern is tried in table order.
 */
#include "core/router/RouteMatch.h"

#include <QUrl>
#include <QUrlQuery>

namespace lumivra {

namespace {

// Empty parts are dropped, so "/" has no segments and "/a//b/" reads as "a", "b".
QStringList segments(const QString &path) { return path.split(QLatin1Char('/'), Qt::SkipEmptyParts); }

std::optional<QMap<QString, QString>> matchPattern(const QString &pattern, const QStringList &pathSegments)
{
    const QStringList patternSegments = segments(pattern);
    // Lengths must agree, so "/messaging" never matches "/messaging/:id".
    if (patternSegments.size() != pathSegments.size()) {
        return std::nullopt;
    }
    QMap<QString, QString> params;
    for (qsizetype i = 0; i < patternSegments.size(); ++i) {
        const QString &expected = patternSegments.at(i);
        if (expected.startsWith(QLatin1Char(':'))) {
            // A ":name" segment captures the path segment percent-decoded, so "/messaging/a%20b"
            // gives id "a b". Fixed segments must match exactly, case included.
            params.insert(expected.mid(1), QUrl::fromPercentEncoding(pathSegments.at(i).toUtf8()));
        } else if (expected != pathSegments.at(i)) {
            return std::nullopt;
        }
    }
    return params;
}

} // namespace

QString locationPath(const QString &location)
{
    const int queryAt = location.indexOf(QLatin1Char('?'));
    QString path = queryAt >= 0 ? location.left(queryAt) : location;
    const int fragmentAt = path.indexOf(QLatin1Char('#'));
    if (fragmentAt >= 0) {
        path = path.left(fragmentAt);
    }
    // An empty path, as in "?x=1", stands for the root.
    if (path.isEmpty()) {
        path = QStringLiteral("/");
    }
    return path;
}

QMap<QString, QString> locationQuery(const QString &location)
{
    QMap<QString, QString> query;
    const int queryAt = location.indexOf(QLatin1Char('?'));
    if (queryAt < 0) {
        return query;
    }
    const QUrlQuery items(location.mid(queryAt + 1));
    for (const auto &[key, value] : items.queryItems(QUrl::FullyDecoded)) {
        // Keeps the first value of a repeated key: "?a=1&a=2" gives a = "1".
        if (!query.contains(key)) {
            query.insert(key, value);
        }
    }
    return query;
}

std::optional<RouteMatch> matchLocation(const QList<RouteDef> &routes, const QString &location)
{
    const QString path = locationPath(location);
    const QStringList pathSegments = segments(path);
    for (const RouteDef &route : routes) {
        if (auto params = matchPattern(route.pattern, pathSegments)) {
            RouteMatch match;
            // Points into `routes`, so the match is valid only while that list lives unchanged.
            match.route = &route;
            match.location = location;
            match.path = path;
            match.params = std::move(*params);
            match.query = locationQuery(location);
            return match;
        }
    }
    return std::nullopt;
}

} // namespace lumivra
