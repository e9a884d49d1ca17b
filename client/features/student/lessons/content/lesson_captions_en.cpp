/*
 * Holds the English titles and descriptions for all nine catalog lessons, returned as a span by
 * content_en::lessonCaptions. captionText tries this table second, after the requested language.
 * Removing an entry therefore leaves lessonTitleFor showing the raw id, and lessonDescriptionFor
 * an empty text, in every language that also lacks it.
 */
#include "features/student/lessons/content/LessonCaptionContent.h"

namespace lumivra::content_en {

namespace {
// Entries follow catalog order, though the lookup is a linear match on lessonId and ignores order.
// The titles repeat those in lessonCatalog, but the screen's app bar takes its title from here, so
// an edit to the catalog title alone does not change it.
constexpr LessonCaption kCaptions[] = {
    {.lessonId = "beliefs",
     .title = "Beliefs",
     .description = "Learn how the beliefs you hold about yourself are built, not born — and how to build ones that help you "
                    "achieve more."},
    {.lessonId = "brain_and_mind",
     .title = "Brain and Mind",
     .description = "Discover how your brain and mind work together so you can learn faster and remember what you study."},
    {.lessonId = "phonics",
     .title = "Phonics",
     .description = "A full phonics program — letter sounds, blends, digraphs, vowel teams, suffixes and prefixes — with a video, "
                    "exercise, and challenge game for every part."},
    {.lessonId = "reading",
     .title = "Reading",
     .description = "A beginner reading-fluency course — voice, pace, phrasing, punctuation, tone, emphasis and confidence — with "
                    "a video and exercise for every lesson."},
    {.lessonId = "reading_and_conceptualizing",
     .title = "Reading and Conceptualizing",
     .description = "Learn to turn the words you read into pictures in your mind, so you understand and remember what you read — "
                    "not just sound it out."},
    {.lessonId = "understanding_strategy",
     .title = "The Understanding Strategy",
     .description = "An 8-step method for mastering any word, term, or symbol that's holding you back, so nothing you read or hear "
                    "stays confusing for long."},
    {.lessonId = "virtual_reading",
     .title = "Virtual Reading",
     .description = "A 4-step method for reading something once and remembering it — turning mental pictures into rich, "
                    "multi-sensory memories."},
    {.lessonId = "how_to_revise",
     .title = "How to Revise",
     .description = "A focused revision strategy that zeroes in on exactly what you don't know yet, so your study time goes "
                    "further and your marks improve."},
    {.lessonId = "how_to_learn_anything",
     .title = "How to Learn Anything",
     .description = "A universal 7-step method you can apply to any subject — maths, science, languages, or history — to learn it "
                    "faster and remember it longer."},
};
} // namespace

// Returns a span over the static array, valid for the whole run.
LessonCaptionTable lessonCaptions()
{
    return kCaptions;
}

} // namespace lumivra::content_en
