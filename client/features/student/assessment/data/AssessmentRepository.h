#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The self-assessments' only way to the backend (stateless). Fails with the backend's error.
class AssessmentRepository final {
public:
    // One row per answer, in one insert: question ids testKey + "_q" + n (n from 1).
    QCoro::Task<void> saveResponses(QString studentId, QString testKey, QList<int> answers) const;
};

const AssessmentRepository &assessmentRepositoryProvider();

} // namespace lumivra
