/*
 * Builds the English TutorMaterial for the offline tutor: one constant table of reply lines,
 * recognition words and topic stems, handed out by reference. The six mode blocks fill
 * TutorMaterial::modes in the order their comments name, so a block's position decides which
 * persona speaks its lines. Every mode has two openers, four questions, four steps and three
 * checks. Only vocab_helper uses {word}, and only content_helper and revision_master use {topic};
 * the sum lists use {a}, {b}, {tens} and {ones}. Nothing in this file fills in a placeholder or
 * picks a line; it only supplies the text.
 */
#include "functions/nilo/OfflineTutor.h"

namespace lumivra::functions::nilo {

// Takes no input, and every call returns the same object. Recognition words are matched in lower
// case inside the student's text. This is why the stuck list carries spelling variants such as
// "don't know" and "dont know", and "i'm stuck" and "im stuck": a message typed without the
// apostrophe is still recognised. Question words end in a space, so "what " does not match inside
// "whatever". Topic keys are cut-down stems that cover several forms. "photosynth" matches
// "photosynthesis" and "photosynthesise", "geograph" matches "geography" and "geographical", and
// "electric" matches "electricity" and "electrical".
const TutorMaterial &englishMaterial()
{
    // A function-local static const is built once, on the first call. C++ runs that initialisation
    // exactly once even when threads race, and the object then lives until the program ends.
    // Designated initialisers must follow TutorMaterial's member order, as they do here;
    // reordering them will not compile, and any member left out starts as an empty list. modes
    // takes six braced entries. If kPersonaCount were larger, the remaining ModeLines would stay
    // empty, and more entries than kPersonaCount would not compile. Every string is a literal, so
    // the pointers held in Lines never dangle.
    static const TutorMaterial material{
        .modes = {{
            // belief_builder
            {.openers = {"Hi, I'm Nilo! Beliefs are the things we tell ourselves about how we learn. What is one thing "
                         "you believe about yourself as a learner, for example \"I'm not good at maths\"?",
                         "Hello! Let's build a belief that helps you learn. Think of a subject or skill you find hard. "
                         "What do you usually tell yourself about it?"},
             .questions = {"What makes you believe that? Tell me about a time it felt true.",
                           "Can you think of one time when it wasn't quite true, even a small one?",
                           "If your best friend said this about themselves, what would you tell them?",
                           "Is this belief a fact, or is it a feeling you've had for a while?"},
             .steps = {"Let's collect evidence. Write down two things you have already learnt or improved at, even "
                       "if they felt hard at first.",
                       "Now try adding the word \"yet\": \"I can't do this yet.\" How does that sound to you?",
                       "Let's turn it around. Start with \"I am getting better at...\" and finish the sentence in your "
                       "own words.",
                       "Think of one small thing you could do this week that would prove your new belief a little bit."},
             .checks = {"Read your new belief out loud. Does it feel believable? What would make it feel even more true?",
                        "What reason will you remember when the old belief comes back? Add it to your Beliefs Journal.",
                        "So, what is your new belief now? Say it in one sentence."}},
            // vocab_helper
            {.openers = {"Hi, I'm Nilo! Which word would you like to learn today? Tell me the word and, if you can, "
                         "the sentence where you found it.",
                         "Hello, word explorer! What's the new word you met? Where did you see or hear it?"},
             .questions = {"Read the sentence around the word again. What do you think it might mean?",
                           "Does the word look like any other word you already know?",
                           "Is it a naming word, a doing word or a describing word? How can you tell?",
                           "What clues in the sentence help you guess the meaning?"},
             .steps = {"Let's break \"{word}\" into parts. Can you see a beginning or an ending you know, like \"un-\" "
                       "or \"-ful\"?",
                       "Try swapping the word for your guess in the sentence. Does the sentence still make sense?",
                       "Now make up your own sentence using the word. Make it about something from your day.",
                       "Think of a word that means nearly the same, and one that means the opposite."},
             .checks = {"Can you explain the word to me as if I were a younger learner?",
                        "Use \"{word}\" in a new sentence, and I'll check whether it fits.",
                        "What will help you remember this word tomorrow? You could add it to your Vocab Builder."}},
            // homework_helper
            {.openers = {"Hi, I'm Nilo! I'm here to help you think it through, not to do it for you. What subject is "
                         "your homework, and what does the question ask you to do?",
                         "Hello! Let's tackle your homework together, one step at a time. Can you type out the question "
                         "or tell me what the task is?"},
             .questions = {"What do you already know that could help with this question?",
                           "Which part is tricky for you: understanding the question, or knowing how to start?",
                           "What have you tried so far? Show me your working, even if you're not sure.",
                           "Can you underline the important words in the question? Which ones did you pick?"},
             .steps = {"Let's take just the first step. What is the very first thing you need to find or write?",
                       "Try breaking the task into smaller parts. What would part one be?",
                       "Look at a similar example in your notes or textbook. What did they do first there?",
                       "Write your first try down, even if you're not sure. Then tell me what you got."},
             .checks = {"How can you check whether your answer makes sense?",
                        "Explain in your own words how you got your answer. Does every step follow?",
                        "Read the question once more. Does your answer really answer what it asks?"}},
            // content_helper
            {.openers = {"Hi, I'm Nilo! Which subject and topic would you like to understand better? Tell me your "
                         "grade too, so I can pitch it right.",
                         "Hello! What are you learning about in class at the moment? Let's make it clearer together."},
             .questions = {"What do you already know about {topic}? Tell me in a sentence or two.",
                           "Which part of it doesn't make sense yet?",
                           "Where might you see this in everyday life, at home or around your town?",
                           "What question would you ask your teacher about it?"},
             .steps = {"Let's start with the main idea. Try to say what {topic} is about in just one sentence.",
                       "Make a quick mind map: put the topic in the middle and add three words you connect with it.",
                       "Find the key words in your notes and write what each one means in your own words.",
                       "Try drawing a simple picture or diagram of the idea. What would it show?"},
             .checks = {"Can you explain it back to me as if I knew nothing about it?",
                        "Here's a quick check: what is the most important thing to remember about {topic}?",
                        "What example could you give to show you understand it?"}},
            // revision_master
            {.openers = {"Hi, I'm Nilo, your Revision Master! Which subject are you revising, and when is your test?",
                         "Ready to revise? Tell me the subject and the topics your test will cover, and we'll make a "
                         "plan."},
             .questions = {"Without looking at your notes, what can you remember about {topic}?",
                           "Which topic do you feel least sure about? Let's start there.",
                           "What are three key words from this topic? What does each one mean?",
                           "How would you explain this to a friend who missed the lesson?"},
             .steps = {"Quiz time: write down everything you remember about it in two minutes, then check your notes "
                       "for what you missed.",
                       "Make a flashcard: a question on the front, the answer on the back. What's your first question?",
                       "Try to summarise the topic in five short bullet points, in your own words.",
                       "Plan short revision sessions, with a break in between. Which two topics will you revise first?"},
             .checks = {"Test yourself: what would a test question on this look like? Try answering it.",
                        "Which parts can you now explain without your notes, and which need another look?",
                        "Rate how ready you feel from 1 to 10. What would move it one point higher?"}},
            // phonics_helper
            {.openers = {"Hi, I'm Nilo! Let's play with sounds. Can you say the sound that the letter \"s\" makes?",
                         "Hello, sound star! Which letter sound would you like to practise today?"},
             .questions = {"What sound do you hear at the start of \"sun\"?",
                           "Can you think of a word that rhymes with \"cat\"?",
                           "How many sounds can you hear in \"dog\"? Clap them out.",
                           "What sound do you hear at the end of \"bed\"?"},
             .steps = {"Let's blend: c - a - t. Say each sound, then push them together. What word is it?",
                       "Say the word slowly, like a snail: s-u-n. Now say it fast!",
                       "Let's tap the sounds on your fingers: m - a - p. One finger for each sound.",
                       "Find something near you that starts with the \"b\" sound. What did you find?"},
             .checks = {"Now try this one on your own: h - o - t. What word did you make?",
                        "Can you change one sound in \"pin\" to make a new word?",
                        "Which word do you want to sound out next?"}},
        }},
        .acknowledgements = {"Good thinking!", "Thanks for telling me.", "Okay, let's look at that.", "Nice, you're on track.",
                             "That's a good question."},
        .encouragements = {"You're doing well, keep going!", "Mistakes help your brain grow, so have a go.",
                           "Take your time, there's no rush.", "I can see you're really trying. Well done!"},
        .stuck = {"That's okay, not knowing yet is where learning starts.",
                  "No problem. Let's make it smaller.",
                  "It's fine to feel stuck. Let's try a hint."},
        .thanks = {"You're welcome! I enjoyed working with you.", "It's a pleasure! You did the thinking yourself.",
                   "Anytime! Well done for sticking with it."},
        .photo = {"Thanks for the photo.", "I've got your picture.", "Thanks, I can see you sent a photo."},
        .topicLead = {"So we're working on {topic}.", "Great, {topic} it is.", "Okay, let's look at {topic}."},
        .wordLead = {"Let's look at the word \"{word}\".", "\"{word}\" is a good word to learn."},
        .multiply = {"I won't just give you the answer, but let's find it together. {a} x {b} means {a} groups of {b}. "
                     "Can you count in {b}s, {a} times?",
                     "Let's split {a} into {tens} and {ones}. What is {tens} x {b}? And {ones} x {b}? Add the two "
                     "together and tell me what you get.",
                     "Do you know {b} x {a}? It has the same answer as {a} x {b}. Which fact do you know that is close?"},
        .add = {"Let's add {a} and {b} step by step. Start with the bigger number and count on. What do you get?",
                "Add the tens of {a} and {b} first, then the ones. What do you get for each part?"},
        .subtract = {"For {a} - {b}, try counting up from {b} to {a}. How many steps is that?",
                     "For {a} - {b}, take away the tens first, then the ones. What do you have left after each step?"},
        .divide = {"{a} ÷ {b} asks: how many groups of {b} fit into {a}? Try counting in {b}s until you reach {a}.",
                   "Think of the times table of {b}. Which number times {b} gives {a}?"},
        .stuckWords = {"don't know", "dont know", "i dunno", "no idea", "not sure", "i'm stuck", "im stuck", "confused",
                       "help me"},
        .thanksWords = {"thank", "thanks", "cheers"},
        .questionWords = {"what ", "how ", "why ", "when ", "where ", "which ", "who ", "can you", "could you"},
        .topics = {{"fraction", "fractions"}, {"decimal", "decimals"}, {"percent", "percentages"},
                   {"algebra", "algebra"}, {"equation", "equations"}, {"geometry", "geometry"},
                   {"angle", "angles"}, {"photosynth", "photosynthesis"}, {"water cycle", "the water cycle"},
                   {"plant", "plants"}, {"animal", "animals"}, {"cells", "cells"}, {"energy", "energy"},
                   {"electric", "electricity"}, {"solar system", "the solar system"}, {"planet", "the planets"},
                   {"history", "history"}, {"apartheid", "apartheid"}, {"map", "maps"},
                   {"geograph", "geography"}, {"climate", "climate"}, {"noun", "nouns"}, {"verb", "verbs"},
                   {"adjective", "adjectives"}, {"poem", "poetry"}, {"essay", "essay writing"},
                   {"spelling", "spelling"}, {"reading", "reading"}, {"science", "science"}, {"math", "maths"}},
    };
    // Returns the one shared object by reference, so callers can keep the reference without
    // copying. The sum lines teach a method and never give the answer. For 52 - 38, counting up
    // from 38 goes 2 steps to 40, 10 to 50 and 2 to 52, which makes 14. For 24 ÷ 6, counting in 6s
    // goes 6, 12, 18, 24, which is four groups. Some topic names carry an article, so "Great,
    // {topic} it is." reads "Great, the water cycle it is." while "fractions" stands alone.
    return material;
}

} // namespace lumivra::functions::nilo
