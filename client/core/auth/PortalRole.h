#pragma once

#include <QList>
#include <QString>

namespace lumivra {

// The six portals, in the order every role list uses.
enum class PortalRole { Student, Teacher, Parent, Agent, School, Admin };

const QList<PortalRole> &allPortalRoles();
// The stored form: the lower-case name ("student" ...).
QString storedName(PortalRole role);
// "/" followed by the stored name.
QString routeBase(PortalRole role);
// The role whose stored name equals `text` exactly; any other text throws
// std::invalid_argument("Unknown role: " + text).
PortalRole portalRoleFromDb(const QString &text);
// The role's label in the given language (English when the language has none).
QString portalRoleLabel(PortalRole role, const QString &languageCode);

} // namespace lumivra
