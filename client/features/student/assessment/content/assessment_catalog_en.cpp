/*
 * Supplies the English texts for the eleven self-assessments: each test's title, its ten questions
 * and one result message per score band, plus the slider instructions shared by every test. Each
 * question and message array is tied to a key in kTests, and kCatalog exposes that table through
 * assessmentCatalog(). kAssessmentCatalogByLocale registers that accessor under "en". Keys must
 * match those in kTestDefs exactly, and message i is shown for band i of that test's band table.
 */
#include "features/student/assessment/content/AssessmentContent.h"

namespace lumivra::content_en {

namespace {

// Ten questions; each rating of 1 to 10 adds to the total, so the total spans 10 to 100.
constexpr const char *kBeliefsQuestions[] = {
    "How difficult is it for you to understand your schoolwork, even if it is difficult?",
    "How difficult is it for you to get something right the first time?",
    "How easy is it for you to get 100% for a test or exam?",
    "On a scale of 1 to 10, how academically smart do you think you are? 10 is very smart and 1 is not smart at "
    "all.",
    "How easy is it for you to keep trying when a subject feels hard?",
    "How easy is it for you to believe you can improve in your weakest subject?",
    "How easy is it for you to see a bad mark as something you can learn from?",
    "How easy is it for you to answer a question in class without worrying about being wrong?",
    "How easy is it for you to imagine yourself doing well in your next exam?",
    "How easy is it for you to say something kind and encouraging to yourself when you make a mistake?",
};
// Four messages matching kFourBands. A total of 20 shows the first message and 21 shows the
// second; 61 and above, up to 100, shows the fourth.
constexpr const char *kBeliefsMessages[] = {
    "Your current beliefs are holding you back. Check out the beliefs lesson to learn how to improve them!",
    "You have some good beliefs, but some are holding you back. Check out the beliefs lesson to learn how you can "
    "improve them!",
    "You have a mix of good and limiting beliefs, check out the beliefs lesson to learn how to get more good "
    "ones!",
    "You have lots of good beliefs. You can do even better though! Check out the beliefs lesson to get better!",
};

// Ten questions; the count must match the af list so that both languages share homework's band
// table.
constexpr const char *kHomeworkQuestions[] = {
    "How easy is it for you to start your homework on time?",
    "How easy is it for you to remember what homework you were given?",
    "How easy is it for you to find a quiet place to do your homework?",
    "How easy is it for you to finish your homework without being distracted by your phone or TV?",
    "How easy is it for you to understand the instructions of your homework?",
    "How easy is it for you to plan when you will do each piece of homework?",
    "How easy is it for you to hand in your homework by the due date?",
    "How easy is it for you to ask for help when you are stuck on your homework?",
    "How easy is it for you to check your homework for mistakes before handing it in?",
    "How easy is it for you to keep going with homework when it takes longer than you expected?",
};
// kBelowThenPerfect puts all totals from 10 to 99 in index 0, so only a perfect 100 shows the
// second message.
constexpr const char *kHomeworkMessages[] = {
    "Some parts of homework are still hard for you. Use the Homework Diary to plan what is due and when, and check "
    "out the How to Learn Anything lesson to make each task easier to tackle!",
    "Amazing — homework is easy for you right now! Keep up your great habits and use the Homework Diary to stay "
    "on top of every task.",
};

// Statements rather than questions, still rated 1 to 10 and summed like the other tests.
constexpr const char *kLearningStylesQuestions[] = {
    "I prefer to see pictures, diagrams, or charts (Visual) when learning something new.",
    "I find it easy to remember things I have heard someone explain (Auditory).",
    "I learn best when I can touch, build or try something with my hands (Kinesthetic).",
    "I find it easy to picture a word or a page of notes in my mind.",
    "I find it easy to remember the words of a song or a rhyme.",
    "I find it easy to remember how something felt, such as an experiment or a trip.",
    "I find it easy to follow a map, timeline or mind map.",
    "I find it easy to learn by talking about a topic with someone else.",
    "I find it easy to learn by acting something out or moving while I study.",
    "I find it easy to switch between seeing, hearing and doing when something is hard to learn.",
};
// Two messages for kBelowThenPerfect, in that order: index 0 for anything under 100 and index 1
// for exactly 100.
constexpr const char *kLearningStylesMessages[] = {
    "You use some of your inner senses more easily than others. Check out the Brain and Mind lesson to learn how "
    "to use seeing, hearing and feeling together so every subject gets easier!",
    "Fantastic — you find it easy to learn by seeing, hearing and doing! Keep using all your senses, and try the "
    "Virtual Reading lesson to make your memories even stronger.",
};

// Ten questions, giving listening totals between 10 and 100.
constexpr const char *kListeningQuestions[] = {
    "How easy is it for you to pay attention for a whole lesson?",
    "How easy is it for you to understand what your teacher is explaining?",
    "How easy is it for you to ignore noise and distractions in class?",
    "How easy is it for you to remember instructions your teacher gives out loud?",
    "How easy is it for you to take notes while your teacher is talking?",
    "How easy is it for you to ask a question when you don't understand something in class?",
    "How easy is it for you to picture what your teacher is describing?",
    "How easy is it for you to follow a class discussion?",
    "How easy is it for you to stay focused after lunch or late in the school day?",
    "How easy is it for you to explain to someone at home what you learned in class today?",
};
// Four messages for kFourBands. A total of 58 is in 41–60 and shows the third.
constexpr const char *kListeningMessages[] = {
    "Listening in class is really hard for you at the moment. Check out the Brain and Mind lesson to learn how to "
    "turn what you hear into pictures and remember it!",
    "Some parts of listening in class are hard for you. Check out the Brain and Mind lesson and the Understanding "
    "Strategy lesson to make lessons easier to follow!",
    "You listen well a lot of the time, but some things still slip past you. Check out the Understanding Strategy "
    "lesson so that no word your teacher says stays confusing!",
    "You are a strong listener. You can do even better though! Check out the Virtual Reading lesson to turn what "
    "you hear into memories that last!",
};

// Ten questions; each rated 10 gives 100, the only total that reaches memory's fifth band.
constexpr const char *kMemoryQuestions[] = {
    "How easy is it for you to remember what you studied the day before?",
    "How easy is it for you to remember facts in a test?",
    "How easy is it for you to remember new words and their meanings?",
    "How easy is it for you to remember the steps of a maths method?",
    "How easy is it for you to remember names and dates in history?",
    "How easy is it for you to remember what you read in a textbook?",
    "How easy is it for you to remember a list of things to do?",
    "How easy is it for you to remember a story after reading it once?",
    "How easy is it for you to remember work from earlier in the year?",
    "How easy is it for you to remember where you put your school things?",
};
// Five messages for kFiveBands, in band order. A total of 99 still shows the fourth; 100 shows the
// fifth.
constexpr const char *kMemoryMessages[] = {
    "Remembering things is really hard for you right now. Check out the Virtual Reading lesson to learn how to "
    "turn what you read into memories that stick!",
    "Some things are hard for you to remember. Check out the Virtual Reading lesson to learn how to remember what "
    "you read after reading it once!",
    "Your memory works well for some things but not for others. Check out the Virtual Reading lesson to make your "
    "memory stronger for every subject!",
    "You have a good memory. You can do even better though! Check out the Virtual Reading lesson to make every "
    "memory sharper!",
    "Wow — you find remembering easy! Keep it up, and use the How to Revise lesson to keep everything fresh for "
    "your exams.",
};

// Ten questions where 10 means easiest, so a higher total means expectations feel easier to meet.
constexpr const char *kParentsExpectationsQuestions[] = {
    "How easy is it for you to meet the marks your parents expect from you?",
    "How easy is it for you to talk to your parents about a bad mark?",
    "How easy is it for you to tell your parents when you are struggling with a subject?",
    "How easy is it for you to do the chores your parents expect as well as your schoolwork?",
    "How easy is it for you to feel that your parents are proud of your effort?",
    "How easy is it for you to understand why your parents want you to do well?",
    "How easy is it for you to agree with your parents on when to do homework?",
    "How easy is it for you to share your own goals with your parents?",
    "How easy is it for you to feel relaxed when your parents ask about school?",
    "How easy is it for you to ask your parents for help with your schoolwork?",
};
// kPerfectThenBelow lists 100 first, so the praising message sits at index 0 and the message for
// totals of 10 to 99 at index 1. The order must stay reversed relative to homework and
// learning_styles.
constexpr const char *kParentsExpectationsMessages[] = {
    "Great — you find it easy to live up to what your parents expect, and to talk with them about school. Keep "
    "sharing your goals and your wins with them!",
    "Some of your parents' expectations feel hard right now. Check out the beliefs lesson to learn how realistic "
    "expectations work, and share it with your parents so you can set goals together!",
};

// Ten questions, giving reading totals from 10 to 100.
constexpr const char *kReadingQuestions[] = {
    "How easy is it for you to read out loud in front of others?",
    "How easy is it for you to understand what you have just read?",
    "How easy is it for you to read long words?",
    "How easy is it for you to picture what is happening in a story?",
    "How easy is it for you to read for a long time without getting tired or bored?",
    "How easy is it for you to find the main idea of a paragraph?",
    "How easy is it for you to read a textbook chapter on your own?",
    "How easy is it for you to understand a question in a test the first time you read it?",
    "How easy is it for you to enjoy reading a book for fun?",
    "How easy is it for you to explain what a text was about after reading it?",
};
// Five messages for kFiveBands. A total of 41 is the lowest that shows the third.
constexpr const char *kReadingMessages[] = {
    "Reading is really hard for you at the moment. Start with the Phonics and Reading lessons, then check out "
    "the Reading and Conceptualizing lesson to learn how to understand what you read!",
    "Reading is hard for you some of the time. Check out the Reading and Conceptualizing lesson to learn how to "
    "turn words into pictures in your mind!",
    "You read well a lot of the time, but understanding can still slip. Check out the Reading and "
    "Conceptualizing lesson to make every page easier to understand!",
    "You are a good reader. You can do even better though! Check out the Virtual Reading lesson to remember what "
    "you read after reading it once!",
    "Excellent — reading is easy for you! Keep reading for fun, and try the Virtual Reading lesson to remember "
    "even more of what you read.",
};

// Ten questions; the revision total is the plain sum of their ratings.
constexpr const char *kRevisionQuestions[] = {
    "How easy is it for you to know what to study before a test?",
    "How easy is it for you to start revising early instead of the night before?",
    "How easy is it for you to test yourself on your work?",
    "How easy is it for you to find the parts of a topic you don't know yet?",
    "How easy is it for you to make a revision timetable and stick to it?",
    "How easy is it for you to stay focused during a revision session?",
    "How easy is it for you to revise a subject you don't enjoy?",
    "How easy is it for you to remember your revision in the exam?",
    "How easy is it for you to know when you have revised a topic well enough?",
    "How easy is it for you to stay calm in the days before an exam?",
};
// Five messages for kFiveBands. A total of 40 shows the second message and 41 the third.
constexpr const char *kRevisionMessages[] = {
    "Revising is really hard for you right now. Check out the How to Revise lesson to learn a simple system that "
    "shows you exactly what to study!",
    "Revision is hard for you some of the time. Check out the How to Revise lesson to spend your study time only "
    "on what you don't know yet!",
    "You revise well sometimes, but not always. Check out the How to Revise lesson and try Revision Master to "
    "test yourself the smart way!",
    "You are good at revising. You can do even better though! Check out the How to Revise lesson to make every "
    "session shorter and more focused!",
    "Brilliant — revising is easy for you! Keep testing yourself, and use Revision Master whenever you need fresh "
    "questions.",
};

// Ten questions, giving spelling totals from 10 to 100.
constexpr const char *kSpellingQuestions[] = {
    "How easy is it for you to spell words you use every day?",
    "How easy is it for you to spell long words?",
    "How easy is it for you to spell words that don't sound the way they are written?",
    "How easy is it for you to remember a spelling after seeing it once?",
    "How easy is it for you to spot spelling mistakes in your own work?",
    "How easy is it for you to spell new words from science or history?",
    "How easy is it for you to do well in a spelling test?",
    "How easy is it for you to write quickly without worrying about spelling?",
    "How easy is it for you to picture a word in your mind?",
    "How easy is it for you to spell a word backwards?",
};
// Five messages for kFiveBands. The minimum total of 10 shows the first message and a perfect 100
// the fifth.
constexpr const char *kSpellingMessages[] = {
    "Spelling is really hard for you right now. Start with the Phonics lessons, then check out the Brain and Mind "
    "lesson to learn the secret of seeing words in your mind!",
    "Spelling is hard for you some of the time. Check out the Brain and Mind lesson to learn how good spellers "
    "picture words instead of sounding them out!",
    "You spell many words well, but tricky ones still catch you. Check out the Brain and Mind lesson to practise "
    "picturing words forwards and backwards!",
    "You are a good speller. You can do even better though! Check out the Brain and Mind lesson to make tricky "
    "words easy!",
    "Superb — spelling is easy for you! Keep picturing new words in your mind, and add them to your Vocab "
    "Builder.",
};

// Ten questions where a higher total means the teachers' expectations feel easier.
constexpr const char *kTeachersExpectationsQuestions[] = {
    "How easy is it for you to meet the standard your teachers expect in class?",
    "How easy is it for you to finish classwork in the time your teacher gives?",
    "How easy is it for you to follow your teachers' rules and instructions?",
    "How easy is it for you to hand in work that your teacher is happy with?",
    "How easy is it for you to talk to a teacher when you don't understand something?",
    "How easy is it for you to take part in class discussions?",
    "How easy is it for you to understand the feedback your teachers give you?",
    "How easy is it for you to use your teachers' feedback to improve your work?",
    "How easy is it for you to feel that your teachers believe in you?",
    "How easy is it for you to keep up with the pace of your lessons?",
};
// kPerfectThenBelow again: index 0 is for a perfect 100, and index 1 is for totals up to 99.
constexpr const char *kTeachersExpectationsMessages[] = {
    "Great — you find it easy to meet what your teachers expect of you. Keep asking questions and using their "
    "feedback to aim even higher!",
    "Some of your teachers' expectations feel hard right now. Check out the beliefs lesson to learn how to build "
    "realistic expectations, and the Understanding Strategy lesson to keep up in class!",
};

// Ten questions, giving understanding totals from 10 to 100.
constexpr const char *kUnderstandingQuestions[] = {
    "How easy is it for you to understand new topics in class?",
    "How easy is it for you to understand the words your teacher uses?",
    "How easy is it for you to understand what a test question is asking?",
    "How easy is it for you to understand your textbooks?",
    "How easy is it for you to understand instructions the first time you hear them?",
    "How easy is it for you to look up a word you don't know?",
    "How easy is it for you to explain a new idea in your own words?",
    "How easy is it for you to give your own example of something you have learned?",
    "How easy is it for you to notice when you have stopped understanding?",
    "How easy is it for you to understand maths or science symbols?",
};
// Five messages for kFiveBands. A total of 65 lies in 61–99 and shows the fourth.
constexpr const char *kUnderstandingMessages[] = {
    "Understanding your work is really hard for you right now. Check out the Understanding Strategy lesson to "
    "learn how to master any word that is holding you back!",
    "Understanding is hard for you some of the time. Check out the Understanding Strategy lesson to find and fix "
    "the words that confuse you!",
    "You understand a lot, but some things still stay fuzzy. Check out the Understanding Strategy lesson to make "
    "every new word clear!",
    "You understand your work well. You can do even better though! Check out the Understanding Strategy lesson to "
    "build your vocabulary even further!",
    "Outstanding — understanding comes easily to you! Keep adding new words to your Vocab Builder and try the How "
    "to Learn Anything lesson next.",
};

// Entries are matched by key in AssessmentCatalogContent::test, not by position, so each key must
// be spelt exactly as in kTestDefs. A key missing here makes that lookup return null.
constexpr AssessmentTestContentEntry kTests[] = {
    {.key = "beliefs", .content = {.title = "Beliefs", .questions = kBeliefsQuestions, .messages = kBeliefsMessages}},
    {.key = "homework",
     .content = {.title = "Homework Assessment", .questions = kHomeworkQuestions, .messages = kHomeworkMessages}},
    {.key = "learning_styles",
     .content = {.title = "Learning Styles Test",
                 .questions = kLearningStylesQuestions,
                 .messages = kLearningStylesMessages}},
    {.key = "listening",
     .content = {.title = "Listening in Class Test", .questions = kListeningQuestions, .messages = kListeningMessages}},
    {.key = "memory", .content = {.title = "Memory Test", .questions = kMemoryQuestions, .messages = kMemoryMessages}},
    {.key = "parents_expectations",
     .content = {.title = "Parents' Expectations Test",
                 .questions = kParentsExpectationsQuestions,
                 .messages = kParentsExpectationsMessages}},
    {.key = "reading",
     .content = {.title = "Reading Test", .questions = kReadingQuestions, .messages = kReadingMessages}},
    {.key = "revision",
     .content = {.title = "Revision Test", .questions = kRevisionQuestions, .messages = kRevisionMessages}},
    {.key = "spelling",
     .content = {.title = "Spelling Test", .questions = kSpellingQuestions, .messages = kSpellingMessages}},
    {.key = "teachers_expectations",
     .content = {.title = "Teacher's Expectations Test",
                 .questions = kTeachersExpectationsQuestions,
                 .messages = kTeachersExpectationsMessages}},
    {.key = "understanding",
     .content = {.title = "Understanding Ability Test",
                 .questions = kUnderstandingQuestions,
                 .messages = kUnderstandingMessages}},
};

// The instructions set the per-question range of 1 to 10 that kAssessmentMinScore and
// kAssessmentMaxScore (10 and 100) assume for ten questions.
constexpr AssessmentCatalogContent kCatalog = {
    .instructions = "For each of the questions below, rate how easy things are by sliding the slider. 1 is very hard, 5 is "
                    "neither hard nor easy, and 10 is very easy.",
    .tests = kTests,
};

} // namespace

// Returns a reference to namespace-scope constexpr storage; it stays valid for the whole program.
const AssessmentCatalogContent &assessmentCatalog()
{
    // Every call returns the same object.
    return kCatalog;
}

} // namespace lumivra::content_en
