#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the lesson player (also used by the other video screens' media area).
struct LessonPlayerContent {
    QString videoComingSoon;
    QString watchVideo;
    QString readInstead;
    QString startExercise;
    QString openPhonicsHelper;
    QString videoFailed;
    QString retry;
    QString textPlaceholder;
};

// The button of the exercise shell.
struct ExerciseShellContent {
    QString next;
    QString finish;
};

const LocalizedMap<LessonPlayerContent> &lessonPlayerContent();
const LocalizedMap<ExerciseShellContent> &exerciseShellContent();

} // namespace lumivra
