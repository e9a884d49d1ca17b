#pragma once

#include <QString>
#include <QStringList>

#include <utility>

namespace lumivra::functions::nilo {

// The six modes Nilo works in, by their wire keys.
enum class Persona { BeliefBuilder, VocabHelper, HomeworkHelper, ContentHelper, RevisionMaster, PhonicsHelper };
inline constexpr int kPersonaCount = 6;

// The mode of a wire key ("homework_helper"), or false for an unknown one.
bool personaFromKey(const QString &key, Persona *persona);
QString personaKey(Persona persona);
// The reply languages: "en", "es", "af", "zu", "st".
const QStringList &tutorLanguages();

// What a model is told for `persona`, answering in `language`. Written here,
// never taken from the request: the student's words go only in user turns.
QString modeInstructions(Persona persona, const QString &language);

// A model may end its answer with a line "PICTURE: <page title>" asking for
// a reference picture; returns the text without that line, and the title.
std::pair<QString, QString> splitPictureLine(const QString &text);

} // namespace lumivra::functions::nilo
