#pragma once

#include "core/auth/PortalRole.h"
#include "features/school/members/data/SchoolMember.h"

#include <QList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// A school's rosters (stateless). The school's own profile id is the school id.
class SchoolMembersRepository final {
public:
    // The members of `role` on the school's roster, as the database returns them.
    [[nodiscard]] QCoro::Task<QList<SchoolMember>> fetchMembers(QString schoolId, PortalRole role) const;
    // The people of `role` the school asked by code who have not answered yet.
    [[nodiscard]] QCoro::Task<QList<PendingMember>> fetchPending(PortalRole role) const;
    // Asks the person of `role` whose code is `code` to join ("school-add-member", mode "link").
    [[nodiscard]] QCoro::Task<MemberLinkOutcome> linkMember(QString code, PortalRole role, QString schoolId) const;
    // Creates a teacher or student account on the roster ("school-add-member", mode "create").
    [[nodiscard]] QCoro::Task<void> createMember(QString email, QString name, QString password, PortalRole role,
                                                 QString schoolId) const;
    // Takes the member off the roster; the account stays.
    [[nodiscard]] QCoro::Task<void> removeMember(QString memberId, QString schoolId) const;

    // The failures of linkMember and createMember are BackendErrors with the server's "error"
    // text, empty when it gave none (the screen shows its own fall-back).
};

const SchoolMembersRepository &schoolMembersRepositoryProvider();

} // namespace lumivra
