#include "features/student/lessons/exercises/content/HowToReviseExerciseContent.h"

namespace lumivra::content_en {

namespace {

constexpr const char *kPurposeOptions[] = {
    "To get a high mark on the first try.",
    "To identify exactly what I don't know or can't remember.",
    "To avoid having to read my notes at all.",
};
constexpr const char *kFocusOptions[] = {
    "Everything again, including what I got right.",
    "Only the 30% that I got wrong.",
};
constexpr const char *kExitOptions[] = {
    "When I get at least 90%.",
    "Only when I achieve 100% on the re-test.",
};

constexpr HowToReviseQuestion kQuestions[] = {
    {.question = "What is the main purpose of testing yourself before reading your notes?",
     .options = kPurposeOptions,
     .correctIndex = 1,
     .explanation = "The first test is a map of your gaps: it shows you exactly where to spend your revision time."},
    {.question = "If you get 70% on a test, what should you focus your revision on?",
     .options = kFocusOptions,
     .correctIndex = 1,
     .explanation = "You already know the 70%. Working only on the 30% you got wrong is what raises your mark, and it takes far "
                    "less time."},
    {.question = "When do you move from re-testing to exiting your revision session?",
     .options = kExitOptions,
     .correctIndex = 0,
     .explanation = "90% or more shows you have learned the work well. Chasing 100% takes a lot of extra time that is better spent "
                    "on your next topic."},
};

constexpr HowToReviseExerciseContent kContent = {
    .title = "How to Revise",
    .exitLabel = "Ready to Revise",
    .questionLabel = "Question {current} of {total}",
    .questions = kQuestions,
    .correct = "Correct!",
    .notQuite = "Not quite.",
    .exitText = "You now know the system: Test -> Learn (only the mistakes) -> Test Again -> Exit.",
    .exitSubtext = "Ready to put it into practice with Nilo?",
    .exitButton = "Try Revision Master",
};

} // namespace

const HowToReviseExerciseContent &howToReviseExercise()
{
    return kContent;
}

} // namespace lumivra::content_en
