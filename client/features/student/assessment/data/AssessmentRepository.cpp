/*
 * Turns one test's answers into rows and sends them to self_assessment_responses in a single
 * insert. A function-local static instance serves every caller.
 */
#include "features/student/assessment/data/AssessmentRepository.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>
#include <QJsonObject>

namespace lumivra {

QCoro::Task<void> AssessmentRepository::saveResponses(QString studentId, QString testKey, QList<int> answers) const
{
    QJsonArray rows;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        QJsonObject row;
        row.insert(QStringLiteral("student_id"), studentId);
        // Numbering starts at 1, e.g. test key abc and index 0 give abc_q1.
        row.insert(QStringLiteral("question_id"), testKey + QStringLiteral("_q") + QString::number(i + 1));
        row.insert(QStringLiteral("score"), answers[i]);
        rows.append(row);
    }
    // An empty answer list still issues the insert, with an empty array.
    co_await supabase().from(QStringLiteral("self_assessment_responses")).insert(rows).execute();
}

const AssessmentRepository &assessmentRepositoryProvider()
{
    static const AssessmentRepository repository;
    return repository;
}

} // namespace lumivra
