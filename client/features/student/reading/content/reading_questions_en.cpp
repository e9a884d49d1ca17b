/*
 * Defines the English reading exercises as compile-time tables: one array of four-option questions
 * per lesson, gathered into a bank keyed by lesson id. Each question's correctIndex is a
 * zero-based index into its own options array, so it must stay within 0 to 3 and must move with
 * its answer if the options are reordered. The bank is returned as a span over static storage, so
 * readers share these arrays without copying, and the order of sets and questions here is the
 * order callers see.
 */
#include "features/student/reading/content/ReadingQuestion.h"

namespace lumivra::content_en {

namespace {

constexpr ReadingQuestion kReading1[] = {
    {.prompt = "What should you do with the end of a word when reading out loud?",
     .options = {"Drop it", "Say it all the way to the end", "Mumble it", "Skip it"},
     .correctIndex = 1},
    {.prompt = "Which word ending is a common place people mumble?",
     .options = {"-ING", "-ED", "-S", "-LY"},
     .correctIndex = 0},
    {.prompt = "Which sentence is read clearly?",
     .options = {"I'm gonna the park.", "Im goin ta da park.", "I am going to the park.", "I... going... park."},
     .correctIndex = 2},
    {.prompt = "Why does speaking clearly help the person listening?",
     .options = {"It makes the story shorter", "They can understand every word without guessing", "It lets you read faster",
                 "It means you can ignore punctuation"},
     .correctIndex = 1},
};

// Questions for reading_2. The correct indices run 2, 0, 3, 0, so the right answer's slot varies,
// and reordering an options list needs its correctIndex updated to match.
constexpr ReadingQuestion kReading2[] = {
    {.prompt = "Where should a strong reading voice come from?",
     .options = {"From your nose", "From a whisper", "From deep breaths low in your belly", "From shouting as loud as you can"},
     .correctIndex = 2},
    {.prompt = "What should you do just before you start reading out loud?",
     .options = {"Take a deep breath", "Hold your breath", "Look at the floor", "Start as fast as you can"},
     .correctIndex = 0},
    {.prompt = "Which is a sign of a strong reading voice?",
     .options = {"You have to repeat every sentence", "Your voice fades at the end of each sentence",
                 "You hide your mouth behind the book", "People at the back of the room can hear you clearly"},
     .correctIndex = 3},
    {.prompt = "Where should you hold your book when you read to others?",
     .options = {"Low enough that it doesn't hide your face and voice", "Right in front of your mouth", "Flat on the floor",
                 "Behind your back"},
     .correctIndex = 0},
};

// Questions for reading_3. Options is a std::array of four pointers, so a fifth option would not
// compile, while listing fewer than four would leave the missing entries null.
constexpr ReadingQuestion kReading3[] = {
    {.prompt = "What is a good pace for reading out loud?",
     .options = {"As fast as possible", "Like normal talking: not too fast and not too slow", "One word every few seconds",
                 "A different speed for every word"},
     .correctIndex = 1},
    {.prompt = "What can happen if you read too fast?",
     .options = {"Listeners understand better", "The story gets longer", "Listeners miss words and lose the meaning",
                 "Nothing changes"},
     .correctIndex = 2},
    {.prompt = "What can you do when you reach a hard part of the text?",
     .options = {"Slow down a little so every word is clear", "Speed up to get it over with", "Skip it",
                 "Stop reading altogether"},
     .correctIndex = 0},
    {.prompt = "How can you practise finding your pace?",
     .options = {"Read only in your head", "Read the last page first", "Read everything in a whisper",
                 "Read a page out loud and record or time yourself"},
     .correctIndex = 3},
};

// Questions for reading_4. The second prompt embeds escaped double quotes, and its first option
// uses a slash inside the string to show where the phrase breaks.
constexpr ReadingQuestion kReading4[] = {
    {.prompt = "What is a phrase?",
     .options = {"One single letter", "A small group of words that belong together", "A whole chapter",
                 "A word that rhymes"},
     .correctIndex = 1},
    {.prompt = "What is the best way to read \"The big brown dog ran into the garden\"?",
     .options = {"In smooth groups of words: \"The big brown dog / ran into the garden\"",
                 "One word at a time, with a pause after each", "All in one rush without any pauses",
                 "From the last word to the first"},
     .correctIndex = 0},
    {.prompt = "Why do good readers read in phrases?",
     .options = {"It lets them skip words", "It hides their mistakes", "It sounds natural and makes the meaning clear",
                 "It makes the text longer"},
     .correctIndex = 2},
    {.prompt = "Which group of words belongs together as a phrase?",
     .options = {"the in morning", "morning the in", "in morning the", "in the morning"},
     .correctIndex = 3},
};

// Questions for reading_5. Here correctIndex steps 0, 1, 2, 3, so each option slot holds the right
// answer exactly once across the lesson.
constexpr ReadingQuestion kReading5[] = {
    {.prompt = "What should you do when you reach a full stop?",
     .options = {"Stop briefly before the next sentence", "Keep going without a break", "Raise your voice",
                 "Read the sentence again"},
     .correctIndex = 0},
    {.prompt = "What does a comma tell you to do?",
     .options = {"Stop reading", "Take a short pause", "Shout the next word", "Skip the next word"},
     .correctIndex = 1},
    {.prompt = "How does your voice usually sound at the end of a question?",
     .options = {"It gets very quiet", "It stays flat and slow", "It usually rises at the end", "It stops in the middle"},
     .correctIndex = 2},
    {.prompt = "What does an exclamation mark tell you?",
     .options = {"Read in a whisper", "Pause for a long time", "Ask a question",
                 "Read with strong feeling, like surprise or excitement"},
     .correctIndex = 3},
};

// Questions for reading_6, with correct indices again stepping 0, 1, 2, 3.
constexpr ReadingQuestion kReading6[] = {
    {.prompt = "What is pitch?",
     .options = {"How high or low your voice sounds", "How fast you read", "How many words you read", "How loud the room is"},
     .correctIndex = 0},
    {.prompt = "Which tone fits the sentence \"I lost my favourite toy\"?",
     .options = {"Excited", "Sad", "Angry", "Bored"},
     .correctIndex = 1},
    {.prompt = "Why should you change your pitch and tone while reading?",
     .options = {"It makes you read faster", "It fixes spelling mistakes", "It keeps listeners interested and shows feelings",
                 "It makes the words shorter"},
     .correctIndex = 2},
    {.prompt = "How might your voice sound when a character is whispering a secret?",
     .options = {"Loud and booming", "Fast and shouty", "Flat and robotic", "Soft and quiet"},
     .correctIndex = 3},
};

// Questions for reading_7. In the last question the right answer "all" is at index 3 of the
// options You, ate, cake, all, so the index follows the option list and not the word's position in
// the sentence.
constexpr ReadingQuestion kReading7[] = {
    {.prompt = "What is emphasis when you read out loud?",
     .options = {"Saying an important word a little more strongly", "Reading every word exactly the same",
                 "Skipping the small words", "Reading faster at the end"},
     .correctIndex = 0},
    {.prompt = "In \"I asked for the blue cup, not the red one\", which word should get the most emphasis?",
     .options = {"asked", "blue", "cup", "the"},
     .correctIndex = 1},
    {.prompt = "How can emphasis change a sentence?",
     .options = {"It changes the spelling", "It makes the sentence longer", "It can change what the sentence means",
                 "It never changes anything"},
     .correctIndex = 2},
    {.prompt = "To show surprise at how much cake was eaten in \"You ate all the cake?\", which word would you stress?",
     .options = {"You", "ate", "cake", "all"},
     .correctIndex = 3},
};

// Questions for reading_8, with correct indices 0 through 3 in order.
constexpr ReadingQuestion kReading8[] = {
    {.prompt = "What should you do before reading to a group?",
     .options = {"Practise the text out loud a few times", "Read it for the first time in front of them",
                 "Learn only the first word by heart", "Skip the practice"},
     .correctIndex = 0},
    {.prompt = "Where should you look now and then while reading to a group?",
     .options = {"At the ceiling", "Up at your listeners", "At your shoes", "Out of the window"},
     .correctIndex = 1},
    {.prompt = "What can you do if you feel nervous before you start?",
     .options = {"Read as fast as possible to finish", "Whisper so nobody hears", "Take a slow breath and begin calmly",
                 "Sit down and refuse to read"},
     .correctIndex = 2},
    {.prompt = "What should you do if you make a mistake while reading to a group?",
     .options = {"Give up and sit down", "Start the whole text again", "Laugh and skip the page", "Calmly fix it and keep going"},
     .correctIndex = 3},
};

// Maps each lesson id to its array; each span takes its size from its array, so adding a question
// needs no count here. Lookup compares ids exactly, so an id spelled differently here than in the
// lesson data finds nothing. Adding a lesson means one new array and one new row, placed in the
// order the bank should be read.
constexpr ReadingQuestionSet kBank[] = {
    {.lessonId = "reading_1", .questions = kReading1},
    {.lessonId = "reading_2", .questions = kReading2},
    {.lessonId = "reading_3", .questions = kReading3},
    {.lessonId = "reading_4", .questions = kReading4},
    {.lessonId = "reading_5", .questions = kReading5},
    {.lessonId = "reading_6", .questions = kReading6},
    {.lessonId = "reading_7", .questions = kReading7},
    {.lessonId = "reading_8", .questions = kReading8},
};

} // namespace

// Returns a span over the static bank; the arrays live for the whole program, so the span never
// dangles.
ReadingQuestionBank readingQuestions()
{
    return kBank;
}

} // namespace lumivra::content_en
