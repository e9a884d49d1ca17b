/*
 * Turns one backend row into a VocabWord, reading each column by name and keeping the struct's
 * defaults wherever a column is missing.
 */
#include "features/student/vocab/data/VocabWord.h"

namespace lumivra {

VocabWord VocabWord::fromJson(const QJsonObject &json)
{
    // QJsonValue::toString gives an empty string for an absent, null or non-string value, so any
    // such answer column reads as "".
    const auto text = [&json](const char *column) { return json.value(QLatin1String(column)).toString(); };
    VocabWord word;
    word.id = text("id");
    word.answers.word = text("word");
    word.answers.meaning = text("meaning");
    word.answers.example = text("example");
    word.answers.sees = text("sees");
    word.answers.hears = text("hears");
    word.answers.feels = text("feels");
    word.answers.wordLocation = text("word_location");
    word.answers.speaker = text("speaker");
    const QString status = text("status");
    // An empty or missing status keeps the default "in_progress", so such a row counts as not
    // completed.
    if (!status.isEmpty()) {
        word.status = status;
    }
    const QJsonValue assignedBy = json.value(QLatin1String("assigned_by"));
    // A null or absent assigned_by leaves the optional empty, which makes isAssigned false for the
    // student's own words.
    if (assignedBy.isString()) {
        word.assignedBy = assignedBy.toString();
    }
    return word;
}

} // namespace lumivra
