#pragma once

#include "features/student/beliefs/Belief.h"

#include <QList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The beliefs journal's only way to the backend (stateless). Operations fail
// with the backend's error.
class BeliefsRepository final {
public:
    // A student's beliefs, newest first, each with the number of its reasons.
    QCoro::Task<QList<Belief>> listBeliefs(QString studentId) const;
};

const BeliefsRepository &beliefsRepositoryProvider();

} // namespace lumivra
