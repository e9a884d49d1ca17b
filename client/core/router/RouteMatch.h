#pragma once

#include "core/router/RouteDef.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

namespace lumivra {

// A location resolved against the route table: the route, its path
// parameters, the query and the object attached to the navigation (never part
// of the path).
struct RouteMatch {
    const RouteDef *route = nullptr;
    QString location; // path and query as navigated
    QString path;
    QMap<QString, QString> params;
    QMap<QString, QString> query;
    QVariant extra;

    // A missing path parameter reads as "".
    [[nodiscard]] QString param(const QString &name) const { return params.value(name); }
    [[nodiscard]] std::optional<QString> queryValue(const QString &key) const
    {
        const auto found = query.constFind(key);
        return found == query.constEnd() ? std::nullopt : std::optional<QString>(*found);
    }
};

// The first route (in table order) whose pattern matches the location's path;
// nothing when none does.
std::optional<RouteMatch> matchLocation(const QList<RouteDef> &routes, const QString &location);
// The path of a location ("/teacher?testRun=true" → "/teacher").
QString locationPath(const QString &location);
// The query of a location as key → value (the first value of a repeated key).
QMap<QString, QString> locationQuery(const QString &location);

} // namespace lumivra
