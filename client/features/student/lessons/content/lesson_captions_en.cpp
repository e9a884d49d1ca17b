#include "features/student/lessons/content/LessonCaptionContent.h"

namespace lumivra::content_en {

namespace {
constexpr LessonCaption kCaptions[] = {
    {"beliefs", "Beliefs",
     "Learn how the beliefs you hold about yourself are built, not born — and how to build ones that help you "
     "achieve more."},
    {"brain_and_mind", "Brain and Mind",
     "Discover how your brain and mind work together so you can learn faster and remember what you study."},
    {"phonics", "Phonics",
     "A full phonics program — letter sounds, blends, digraphs, vowel teams, suffixes and prefixes — with a video, "
     "exercise, and challenge game for every part."},
    {"reading", "Reading",
     "A beginner reading-fluency course — voice, pace, phrasing, punctuation, tone, emphasis and confidence — with "
     "a video and exercise for every lesson."},
    {"reading_and_conceptualizing", "Reading and Conceptualizing",
     "Learn to turn the words you read into pictures in your mind, so you understand and remember what you read — "
     "not just sound it out."},
    {"understanding_strategy", "The Understanding Strategy",
     "An 8-step method for mastering any word, term, or symbol that's holding you back, so nothing you read or hear "
     "stays confusing for long."},
    {"virtual_reading", "Virtual Reading",
     "A 4-step method for reading something once and remembering it — turning mental pictures into rich, "
     "multi-sensory memories."},
    {"how_to_revise", "How to Revise",
     "A focused revision strategy that zeroes in on exactly what you don't know yet, so your study time goes "
     "further and your marks improve."},
    {"how_to_learn_anything", "How to Learn Anything",
     "A universal 7-step method you can apply to any subject — maths, science, languages, or history — to learn it "
     "faster and remember it longer."},
};
} // namespace

LessonCaptionTable lessonCaptions()
{
    return kCaptions;
}

} // namespace lumivra::content_en
