#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <stdexcept>

namespace lumivra::functions::nilo {

// One message of a conversation with Nilo, checked and decoded.
struct ChatTurn {
    bool fromStudent = true;  // "user"; false for Nilo's own turns ("model")
    QString text;
    QByteArray photo;         // the attached picture's bytes, or empty
    QString photoType;        // its media type, e.g. "image/jpeg"
};

// What a tutor is asked: the mode's instructions (server-side, never from the
// student), the reply language and the conversation, the student's turn last.
struct TutorRequest {
    QString persona;          // a mode key, e.g. "homework_helper"
    QString language;         // "en", "es", "af", "zu" or "st"
    QString instructions;     // how the model must behave in this mode
    QList<ChatTurn> turns;
};

struct TutorReply {
    QString text;
    // The title of an encyclopaedia page whose picture would illustrate the
    // answer, or empty. Only network tutors suggest one.
    QString pictureTopic;
};

// The model did not answer in time, could not be reached or refused.
// `what` is for the operator's log and never carries message content.
class TutorError : public std::runtime_error {
public:
    enum class Kind { Timeout, Unavailable, Refused };
    TutorError(Kind kind, const std::string &what) : std::runtime_error(what), kind(kind) {}
    Kind kind;
};

// Writes Nilo's next turn. Implementations: OfflineTutor (default, no
// network), GeminiTutor and ChatCompletionsTutor. One instance serves one
// request thread.
class TutorProvider {
public:
    virtual ~TutorProvider() = default;
    // Throws TutorError.
    virtual QCoro::Task<TutorReply> answer(TutorRequest request) = 0;
};

} // namespace lumivra::functions::nilo
