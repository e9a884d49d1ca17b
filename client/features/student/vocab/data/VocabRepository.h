#pragma once

#include "features/student/vocab/data/VocabWord.h"

#include <QList>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The Vocab Builder's only way to the backend (stateless). Operations fail
// with the backend's error.
class VocabRepository final {
public:
    // A student's words, newest first.
    QCoro::Task<QList<VocabWord>> listWords(QString studentId) const;
    // A student's own word, completed at once.
    QCoro::Task<void> addWord(QString studentId, VocabAnswers answers) const;
    // Completes an assigned word in place: same id, status "mastered".
    QCoro::Task<void> completeAssignedWord(QString wordId, VocabAnswers answers) const;
    // The backend refuses to delete assigned words (nothing is deleted).
    QCoro::Task<void> deleteWord(QString wordId) const;
    // A teacher's or parent's word for each student, in one insert: all rows
    // are written or none. The meaning may be empty.
    QCoro::Task<void> assignWord(QStringList studentIds, QString word, QString meaning, QString assignedBy) const;
};

const VocabRepository &vocabRepositoryProvider();

} // namespace lumivra
