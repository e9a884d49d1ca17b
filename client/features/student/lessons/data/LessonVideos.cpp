#include "features/student/lessons/data/LessonVideos.h"

#include "core/supabase/MediaHost.h"
#include "features/student/lessons/data/ExerciseRules.h"

namespace lumivra {

std::optional<QUrl> lessonVideoUrl(const QString &lessonId)
{
    // The seven strategy lessons are exactly the ones with an exercise.
    if (!hasLessonExercise(lessonId)) {
        return std::nullopt;
    }
    return mediaUrl(lessonId + QStringLiteral(".mp4"));
}

} // namespace lumivra
