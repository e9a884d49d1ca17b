#pragma once

#include "core/auth/PortalRole.h"

#include <QJsonArray>
#include <QMap>

namespace lumivra {

// Accounts per role from "admin_role_counts"; a role the result leaves out counts 0.
class AdminRoleCounts final {
public:
    AdminRoleCounts() = default;

    // Rows of {"role", "count"}: a role outside the six fails the whole result
    // (std::invalid_argument "Unknown role: ..."); counts are truncated to integers.
    static AdminRoleCounts fromJson(const QJsonArray &rows);

    [[nodiscard]] int count(PortalRole role) const { return m_counts.value(role, 0); }
    void set(PortalRole role, int count) { m_counts.insert(role, count); }

    friend bool operator==(const AdminRoleCounts &, const AdminRoleCounts &) = default;

private:
    QMap<PortalRole, int> m_counts;
};

} // namespace lumivra
