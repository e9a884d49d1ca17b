/*
 * Reads and writes rows of the vocab_words table through the shared Supabase client. Each
 * operation builds a query, awaits its execution and lets any backend error propagate to the
 * caller as an exception. A student's own save and the finishing of an assigned word share the
 * answer columns built by answerColumns. Teacher assignment writes its own rows with fewer
 * columns.
 */
#include "features/student/vocab/data/VocabRepository.h"

#include "core/supabase/Supabase.h"

#include <QJsonArray>

namespace lumivra {

namespace {

const QString kTable = QStringLiteral("vocab_words");

// Builds the row that both addWord and completeAssignedWord send. Because of this helper, both
// ways of saving leave the word with status "mastered".
QJsonObject answerColumns(const VocabAnswers &answers)
{
    QJsonObject row;
    row.insert(QStringLiteral("word"), answers.word);
    row.insert(QStringLiteral("meaning"), answers.meaning);
    row.insert(QStringLiteral("example"), answers.example);
    row.insert(QStringLiteral("sees"), answers.sees);
    row.insert(QStringLiteral("hears"), answers.hears);
    row.insert(QStringLiteral("feels"), answers.feels);
    row.insert(QStringLiteral("word_location"), answers.wordLocation);
    row.insert(QStringLiteral("speaker"), answers.speaker);
    // Status is fixed here rather than passed in, so every answer write marks the word completed
    // and isCompleted becomes true after the next reload.
    row.insert(QStringLiteral("status"), QStringLiteral("mastered"));
    return row;
}

} // namespace

QCoro::Task<QList<VocabWord>> VocabRepository::listWords(QString studentId) const
{
    // Passing false to order sorts by created_at descending, which puts the newest words first.
    const QJsonArray rows = co_await supabase()
                                .from(kTable)
                                .select()
                                .eq(QStringLiteral("student_id"), studentId)
                                .order(QStringLiteral("created_at"), false)
                                .execute();
    QList<VocabWord> words;
    // Reserving space for the row count avoids repeated reallocation while appending.
    words.reserve(rows.size());
    for (const QJsonValue &row : rows) {
        words.append(VocabWord::fromJson(row.toObject()));
    }
    co_return words;
}

QCoro::Task<void> VocabRepository::addWord(QString studentId, VocabAnswers answers) const
{
    QJsonObject row = answerColumns(answers);
    // student_id is added only on insert. completeAssignedWord leaves it out, so an update keeps
    // the row's owner and assigned_by unchanged.
    row.insert(QStringLiteral("student_id"), studentId);
    co_await supabase().from(kTable).insert(row).execute();
}

QCoro::Task<void> VocabRepository::completeAssignedWord(QString wordId, VocabAnswers answers) const
{
    const QJsonObject row = answerColumns(answers);
    // The update is filtered by id, so an id that matches no row changes nothing here.
    co_await supabase().from(kTable).update(row).eq(QStringLiteral("id"), wordId).execute();
}

QCoro::Task<void> VocabRepository::deleteWord(QString wordId) const
{
    co_await supabase().from(kTable).remove().eq(QStringLiteral("id"), wordId).execute();
}

QCoro::Task<void> VocabRepository::assignWord(QStringList studentIds, QString word, QString meaning,
                                              QString assignedBy) const
{
    // Each row carries only the word, the meaning, the assigner and status "in_progress". The
    // other answers start absent and read back as empty strings.
    QJsonArray rows;
    for (const QString &studentId : studentIds) {
        QJsonObject row;
        row.insert(QStringLiteral("student_id"), studentId);
        row.insert(QStringLiteral("word"), word);
        row.insert(QStringLiteral("meaning"), meaning);
        row.insert(QStringLiteral("assigned_by"), assignedBy);
        row.insert(QStringLiteral("status"), QStringLiteral("in_progress"));
        rows.append(row);
    }
    co_await supabase().from(kTable).insert(rows).execute();
}

const VocabRepository &vocabRepositoryProvider()
{
    // A function-local static returns the same repository object on every call.
    static const VocabRepository repository;
    return repository;
}

} // namespace lumivra
