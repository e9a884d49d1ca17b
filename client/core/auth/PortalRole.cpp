/*
 * Maps each portal role to its lower-case stored name, its route base and its localized label, and
 * parses stored names back to roles. The parser walks allPortalRoles and compares with storedName,
 * so the two switch statements and the list must name the same six roles.
 */
#include "core/auth/PortalRole.h"

#include "core/auth/content/PortalRoleLabelsContent.h"
#include "core/i18n/Localized.h"

#include <stdexcept>

namespace lumivra {

const QList<PortalRole> &allPortalRoles()
{
    // The list order is the order every role list uses, and it is also the order portalRoleFromDb
    // tests names in.
    static const QList<PortalRole> roles{PortalRole::Student, PortalRole::Teacher, PortalRole::Parent,
                                         PortalRole::Agent,   PortalRole::School,  PortalRole::Admin};
    return roles;
}

QString storedName(PortalRole role)
{
    switch (role) {
    case PortalRole::Student:
        return QStringLiteral("student");
    case PortalRole::Teacher:
        return QStringLiteral("teacher");
    case PortalRole::Parent:
        return QStringLiteral("parent");
    case PortalRole::Agent:
        return QStringLiteral("agent");
    case PortalRole::School:
        return QStringLiteral("school");
    case PortalRole::Admin:
        return QStringLiteral("admin");
    }
    // Reached only for a value outside the six enumerators; the empty name then matches no stored
    // role.
    return {};
}

QString routeBase(PortalRole role) { return QLatin1Char('/') + storedName(role); }

PortalRole portalRoleFromDb(const QString &text)
{
    for (const PortalRole role : allPortalRoles()) {
        if (storedName(role) == text) {
            return role;
        }
    }
    // Exact, case-sensitive match: "Student" or " student" throws just like an unknown word.
    throw std::invalid_argument(("Unknown role: " + text).toStdString());
}

QString portalRoleLabel(PortalRole role, const QString &languageCode)
{
    // A language missing from the map falls back to the English labels through localized.
    const PortalRoleLabelsContent &labels = localized(portalRoleLabelsContent(), languageCode);
    switch (role) {
    case PortalRole::Student:
        return labels.student;
    case PortalRole::Teacher:
        return labels.teacher;
    case PortalRole::Parent:
        return labels.parent;
    case PortalRole::Agent:
        return labels.agent;
    case PortalRole::School:
        return labels.school;
    case PortalRole::Admin:
        return labels.admin;
    }
    return {};
}

} // namespace lumivra
