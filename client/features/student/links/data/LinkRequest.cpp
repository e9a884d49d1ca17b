/*
 * Turns one JSON row into a LinkRequest, and rejects rows whose kind it does not know.
 */
#include "features/student/links/data/LinkRequest.h"

#include <stdexcept>

namespace lumivra {

std::optional<LinkRequest> LinkRequest::fromJson(const QJsonObject &json)
{
    LinkRequest request;
    // The kind is checked first, so an unknown kind returns nothing before any other field is
    // read.
    const QString kind = json.value(QLatin1String("kind")).toString();
    if (kind == QLatin1String("parent")) {
        request.kind = Kind::Parent;
    } else if (kind == QLatin1String("class")) {
        request.kind = Kind::Class;
    } else if (kind == QLatin1String("school")) {
        request.kind = Kind::School;
    } else {
        return std::nullopt;
    }
    // A missing or non-string field becomes an empty string through toString().
    request.id = json.value(QLatin1String("id")).toString();
    request.requesterName = json.value(QLatin1String("requester_name")).toString();
    request.className = json.value(QLatin1String("class_name")).toString();
    try {
        // Only invalid_argument is caught; it leaves the role empty but keeps the request.
        request.requesterRole = portalRoleFromDb(json.value(QLatin1String("requester_role")).toString());
    } catch (const std::invalid_argument &) {
        request.requesterRole.reset();
    }
    return request;
}

} // namespace lumivra
