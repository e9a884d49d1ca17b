#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The student's own XP: completions and self-awards. After a success the
// signed-in profile is reloaded (so the new total shows) when the calling
// screen still exists; a failure reaches the caller unchanged.
class StudentXpAwarder final {
public:
    explicit StudentXpAwarder(QObject *screen = nullptr) : m_screen(screen), m_guarded(screen != nullptr) {}

    // Whether the backend grants XP (once per lesson id) is its own decision.
    QCoro::Task<void> awardLessonCompletion(QString lessonId) const;
    QCoro::Task<void> awardAssessmentCompletion(QString testKey) const;
    QCoro::Task<void> awardSelfXp(int amount, QString category, QString studentId) const;

private:
    QPointer<QObject> m_screen;
    bool m_guarded;
};

inline constexpr const char *kBeliefReasonAdded = "belief_reason_added";
inline constexpr int kXpPerBeliefReason = 3;
inline constexpr const char *kVocabWordAdded = "vocab_word_added";
inline constexpr int kXpPerVocabWord = 5;

} // namespace lumivra
