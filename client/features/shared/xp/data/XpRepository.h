#pragma once

#include "features/shared/xp/data/RewardStudent.h"

#include <QList>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// Awards by teachers and parents and the students they may reward (stateless).
// Operations fail with the backend's error.
class XpRepository final {
public:
    // One "xp_events" row per student id, in the order given, in one insert:
    // all are written or none. Refreshes no profile.
    QCoro::Task<void> award(int amount, QString awardedBy, QString category, QStringList studentIds) const;

    // The students of a teacher's classes, each once, where first met.
    QCoro::Task<QList<RewardStudent>> classStudents(QString teacherId) const;
    // A parent's linked children, in the order returned.
    QCoro::Task<QList<RewardStudent>> linkedChildren(QString parentId) const;
};

const XpRepository &xpRepositoryProvider();

} // namespace lumivra
