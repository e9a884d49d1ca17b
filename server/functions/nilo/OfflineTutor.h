#pragma once

#include "functions/nilo/Personas.h"
#include "functions/nilo/TutorProvider.h"

#include <array>
#include <utility>
#include <vector>

namespace lumivra::functions::nilo {

using Lines = std::vector<const char *>;

// What Nilo says in one mode. Lines may hold {topic} and {word}.
struct ModeLines {
    Lines openers;   // the first answer of a conversation
    Lines questions; // guiding questions
    Lines steps;     // one small step or hint
    Lines checks;    // check-your-understanding
};

// Everything the offline tutor says and recognises in one language. Each
// language keeps its material in a source file of its own (OfflineTutorEn.cpp, ...).
struct TutorMaterial {
    std::array<ModeLines, kPersonaCount> modes; // in Persona order
    Lines acknowledgements; // a reply's first words in the middle of a conversation
    Lines encouragements;
    Lines stuck;            // after "I don't know"
    Lines thanks;           // after thanks
    Lines photo;            // a photo came with the message
    Lines topicLead;        // {topic}: the student named a topic
    Lines wordLead;         // {word}: the word the student asks about
    // Sums: {a} and {b}, {tens} and {ones} of {a} (a ≥ 10). Never the result.
    Lines multiply, add, subtract, divide;
    // What the student's words are recognised by (lower case, matched inside the text).
    Lines stuckWords, thanksWords, questionWords;
    std::vector<std::pair<const char *, const char *>> topics; // word stem → the topic as named in a reply
};

const TutorMaterial &englishMaterial();
const TutorMaterial &spanishMaterial();
const TutorMaterial &afrikaansMaterial();
const TutorMaterial &zuluMaterial();
const TutorMaterial &sesothoMaterial();

// Nilo without a network: answers the way each mode asks (guiding questions,
// then steps, then checks; never the finished answer) from the written
// material of the reply language, reacting to what the student said (a
// question, a sum, a topic, being stuck, thanks, a photo). The same
// conversation always gets the same answer, and Nilo does not repeat a line
// it already said in the conversation while it has others.
class OfflineTutor final : public TutorProvider {
public:
    QCoro::Task<TutorReply> answer(TutorRequest request) override;
    // The same, at once.
    [[nodiscard]] static QString reply(const TutorRequest &request);
};

} // namespace lumivra::functions::nilo
