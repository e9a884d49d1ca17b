#pragma once

#include "features/admin/dashboard/AdminAgentRow.h"
#include "features/admin/dashboard/AdminReferral.h"
#include "features/admin/dashboard/AdminRoleCounts.h"
#include "features/admin/dashboard/AdminSchoolRow.h"
#include "features/admin/dashboard/AdminTeacherRow.h"

#include <QList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The administrators' reads. The backend refuses every one of them to anyone
// who is not an administrator; that refusal (or a row that cannot be read)
// fails the whole call with a readable message.
class AdminRepository final {
public:
    // "admin_role_counts".
    [[nodiscard]] QCoro::Task<AdminRoleCounts> roleCounts() const;
    // "admin_school_list".
    [[nodiscard]] QCoro::Task<QList<AdminSchoolRow>> schoolList() const;
    // "admin_teacher_list".
    [[nodiscard]] QCoro::Task<QList<AdminTeacherRow>> teacherList() const;
    // "admin_agent_ledger".
    [[nodiscard]] QCoro::Task<QList<AdminAgentRow>> agentLedger() const;
    // Every account an agent referred, in the order read, each parent with the
    // names of the children linked to them.
    [[nodiscard]] QCoro::Task<QList<AdminReferral>> agentReferrals() const;
};

} // namespace lumivra
