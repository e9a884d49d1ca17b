/*
 * Maps a lesson id to its exercise screen, created with the given parent. Each known id is checked
 * by exact comparison and has its own exercise class.
 */
#include "features/student/lessons/exercises/LessonExercises.h"

#include "features/student/lessons/exercises/BeliefsExercise.h"
#include "features/student/lessons/exercises/BrainAndMindExercise.h"
#include "features/student/lessons/exercises/HowToLearnAnythingExercise.h"
#include "features/student/lessons/exercises/HowToReviseExercise.h"
#include "features/student/lessons/exercises/ReadingConceptualizingExercise.h"
#include "features/student/lessons/exercises/UnderstandingStrategyExercise.h"
#include "features/student/lessons/exercises/VirtualReadingExercise.h"

namespace lumivra {

QWidget *buildLessonExercise(const QString &lessonId, QWidget *parent)
{
    if (lessonId == QLatin1String("beliefs")) {
        return new BeliefsExercise(parent);
    }
    if (lessonId == QLatin1String("brain_and_mind")) {
        return new BrainAndMindExercise(parent);
    }
    if (lessonId == QLatin1String("reading_and_conceptualizing")) {
        return new ReadingConceptualizingExercise(parent);
    }
    if (lessonId == QLatin1String("understanding_strategy")) {
        return new UnderstandingStrategyExercise(parent);
    }
    if (lessonId == QLatin1String("virtual_reading")) {
        return new VirtualReadingExercise(parent);
    }
    if (lessonId == QLatin1String("how_to_revise")) {
        return new HowToReviseExercise(parent);
    }
    if (lessonId == QLatin1String("how_to_learn_anything")) {
        return new HowToLearnAnythingExercise(parent);
    }
    // Any other id, including an empty one, gives null.
    return nullptr;
}

} // namespace lumivra
