#include "features/student/reading/content/ReadingQuestion.h"

namespace lumivra::content_en {

namespace {

constexpr ReadingQuestion kReading1[] = {
    {"What should you do with the end of a word when reading out loud?",
     {"Drop it", "Say it all the way to the end", "Mumble it", "Skip it"}, 1},
    {"Which word ending is a common place people mumble?", {"-ING", "-ED", "-S", "-LY"}, 0},
    {"Which sentence is read clearly?",
     {"I'm gonna the park.", "Im goin ta da park.", "I am going to the park.", "I... going... park."}, 2},
    {"Why does speaking clearly help the person listening?",
     {"It makes the story shorter", "They can understand every word without guessing", "It lets you read faster",
      "It means you can ignore punctuation"},
     1},
};

constexpr ReadingQuestion kReading2[] = {
    {"Where should a strong reading voice come from?",
     {"From your nose", "From a whisper", "From deep breaths low in your belly", "From shouting as loud as you can"},
     2},
    {"What should you do just before you start reading out loud?",
     {"Take a deep breath", "Hold your breath", "Look at the floor", "Start as fast as you can"}, 0},
    {"Which is a sign of a strong reading voice?",
     {"You have to repeat every sentence", "Your voice fades at the end of each sentence",
      "You hide your mouth behind the book", "People at the back of the room can hear you clearly"},
     3},
    {"Where should you hold your book when you read to others?",
     {"Low enough that it doesn't hide your face and voice", "Right in front of your mouth", "Flat on the floor",
      "Behind your back"},
     0},
};

constexpr ReadingQuestion kReading3[] = {
    {"What is a good pace for reading out loud?",
     {"As fast as possible", "Like normal talking: not too fast and not too slow", "One word every few seconds",
      "A different speed for every word"},
     1},
    {"What can happen if you read too fast?",
     {"Listeners understand better", "The story gets longer", "Listeners miss words and lose the meaning",
      "Nothing changes"},
     2},
    {"What can you do when you reach a hard part of the text?",
     {"Slow down a little so every word is clear", "Speed up to get it over with", "Skip it",
      "Stop reading altogether"},
     0},
    {"How can you practise finding your pace?",
     {"Read only in your head", "Read the last page first", "Read everything in a whisper",
      "Read a page out loud and record or time yourself"},
     3},
};

constexpr ReadingQuestion kReading4[] = {
    {"What is a phrase?",
     {"One single letter", "A small group of words that belong together", "A whole chapter",
      "A word that rhymes"},
     1},
    {"What is the best way to read \"The big brown dog ran into the garden\"?",
     {"In smooth groups of words: \"The big brown dog / ran into the garden\"",
      "One word at a time, with a pause after each", "All in one rush without any pauses",
      "From the last word to the first"},
     0},
    {"Why do good readers read in phrases?",
     {"It lets them skip words", "It hides their mistakes", "It sounds natural and makes the meaning clear",
      "It makes the text longer"},
     2},
    {"Which group of words belongs together as a phrase?",
     {"the in morning", "morning the in", "in morning the", "in the morning"}, 3},
};

constexpr ReadingQuestion kReading5[] = {
    {"What should you do when you reach a full stop?",
     {"Stop briefly before the next sentence", "Keep going without a break", "Raise your voice",
      "Read the sentence again"},
     0},
    {"What does a comma tell you to do?",
     {"Stop reading", "Take a short pause", "Shout the next word", "Skip the next word"}, 1},
    {"How does your voice usually sound at the end of a question?",
     {"It gets very quiet", "It stays flat and slow", "It usually rises at the end", "It stops in the middle"}, 2},
    {"What does an exclamation mark tell you?",
     {"Read in a whisper", "Pause for a long time", "Ask a question",
      "Read with strong feeling, like surprise or excitement"},
     3},
};

constexpr ReadingQuestion kReading6[] = {
    {"What is pitch?",
     {"How high or low your voice sounds", "How fast you read", "How many words you read", "How loud the room is"},
     0},
    {"Which tone fits the sentence \"I lost my favourite toy\"?", {"Excited", "Sad", "Angry", "Bored"}, 1},
    {"Why should you change your pitch and tone while reading?",
     {"It makes you read faster", "It fixes spelling mistakes", "It keeps listeners interested and shows feelings",
      "It makes the words shorter"},
     2},
    {"How might your voice sound when a character is whispering a secret?",
     {"Loud and booming", "Fast and shouty", "Flat and robotic", "Soft and quiet"}, 3},
};

constexpr ReadingQuestion kReading7[] = {
    {"What is emphasis when you read out loud?",
     {"Saying an important word a little more strongly", "Reading every word exactly the same",
      "Skipping the small words", "Reading faster at the end"},
     0},
    {"In \"I asked for the blue cup, not the red one\", which word should get the most emphasis?",
     {"asked", "blue", "cup", "the"}, 1},
    {"How can emphasis change a sentence?",
     {"It changes the spelling", "It makes the sentence longer", "It can change what the sentence means",
      "It never changes anything"},
     2},
    {"To show surprise at how much cake was eaten in \"You ate all the cake?\", which word would you stress?",
     {"You", "ate", "cake", "all"}, 3},
};

constexpr ReadingQuestion kReading8[] = {
    {"What should you do before reading to a group?",
     {"Practise the text out loud a few times", "Read it for the first time in front of them",
      "Learn only the first word by heart", "Skip the practice"},
     0},
    {"Where should you look now and then while reading to a group?",
     {"At the ceiling", "Up at your listeners", "At your shoes", "Out of the window"}, 1},
    {"What can you do if you feel nervous before you start?",
     {"Read as fast as possible to finish", "Whisper so nobody hears", "Take a slow breath and begin calmly",
      "Sit down and refuse to read"},
     2},
    {"What should you do if you make a mistake while reading to a group?",
     {"Give up and sit down", "Start the whole text again", "Laugh and skip the page", "Calmly fix it and keep going"},
     3},
};

constexpr ReadingQuestionSet kBank[] = {
    {"reading_1", kReading1}, {"reading_2", kReading2}, {"reading_3", kReading3}, {"reading_4", kReading4},
    {"reading_5", kReading5}, {"reading_6", kReading6}, {"reading_7", kReading7}, {"reading_8", kReading8},
};

} // namespace

ReadingQuestionBank readingQuestions()
{
    return kBank;
}

} // namespace lumivra::content_en
