#pragma once

#include "features/student/beliefs/data/Belief.h"
#include "features/student/beliefs/data/BeliefReason.h"

#include <QList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The beliefs journal's only way to the backend (stateless). Operations fail
// with the backend's error.
class BeliefsRepository final {
public:
    // A student's beliefs, newest first, each with the number of its reasons.
    QCoro::Task<QList<Belief>> listBeliefs(QString studentId) const;
    // A belief's reasons, newest first.
    QCoro::Task<QList<BeliefReason>> listReasons(QString beliefId) const;

    // Writes the belief, then its non-blank reasons (trimmed) in one insert in
    // the order past experience, affirmation, expectation; returns the new id.
    QCoro::Task<QString> addBelief(QString affirmation, QString expectation, QString pastExperience,
                                   QString studentId, QString title) const;
    QCoro::Task<void> addReason(QString beliefId, QString body, QString type) const;
    QCoro::Task<void> deleteReason(QString reasonId) const;
    // The backend removes the belief's reasons with it.
    QCoro::Task<void> deleteBelief(QString beliefId) const;
};

const BeliefsRepository &beliefsRepositoryProvider();

} // namespace lumivra
