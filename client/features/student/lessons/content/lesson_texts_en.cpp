/*
 * Supplies the English wording of seven lessons as read-only data fixed at compile time. Each
 * lesson is an array of LessonTextSection records, and each record is a heading plus a body. The
 * kLessonTexts table ties each array to a lessonId string, and lessonTexts hands that table back
 * as a LessonTextTable. Everything except lessonTexts sits in an unnamed namespace, so the arrays
 * have internal linkage and the Spanish file can reuse every name without a clash. Nothing is
 * written after compile time, so there is no call order to respect.
 */
#include "features/student/lessons/content/LessonTextContent.h"

namespace lumivra::content_en {

namespace {

// Beliefs lesson: eight sections, kept in array order. Each body is several adjacent string
// literals that the compiler joins into one. Every piece except the last ends in a space; without
// that space, the last word of one line runs straight into the first word of the next. Quotation
// marks inside the text are backslash-escaped so they do not end the literal. The 1. to 3.
// prefixes are typed into the headings, so moving an entry does not renumber it. The dream-house
// figure of 1,095 is 3 small wins a day times 365 days, so changing one figure means changing the
// other.
constexpr LessonTextSection kBeliefs[] = {
    {.heading = "Objective",
     .body = "To understand what a belief is and learn the three key parts that build our beliefs about ourselves."},
    {.heading = "What is a Belief About Yourself?",
     .body = "A belief about yourself is something you accept as true about who you are and what you can do, such as "
             "\"I'm good at drawing\" or \"I'm bad at maths.\" Beliefs feel like facts, but they are really ideas that "
             "you have repeated to yourself so often that you stopped questioning them. They matter because they "
             "decide how hard you try: if you believe you can't do something, you give up sooner, you get worse "
             "results, and the belief seems to be proved right. The good news is that beliefs are built, not born, "
             "so you can build new ones."},
    {.heading = "Building Your Mind",
     .body = "Think of your self-belief as a house that you are building inside your mind. Every house needs three "
             "main parts to stand up: a foundation underneath, walls that hold everything together, and a roof on "
             "top. Your beliefs are built the same way. The foundation is made of your past experiences, the walls "
             "are made of the things you tell yourself every day (your affirmations), and the roof is made of your "
             "expectations. If one part is weak, the whole house wobbles, so in this lesson we look at each part "
             "and how to make it strong."},
    {.heading = "1. Past Experiences — The Foundation",
     .body = "Your foundation is built from everything that has already happened to you: tests you passed or failed, "
             "things people said to you, and times you tried and did or didn't succeed. What matters most is not "
             "what happened, but how you explain it to yourself. If you fail a test and think \"I'm just not a maths "
             "person,\" you pour a weak foundation. If you think \"That method didn't work for me yet, so I'll try a "
             "different strategy,\" you turn the failure into useful information. Every experience can become a "
             "strong brick when you treat it as a lesson instead of a verdict."},
    {.heading = "2. Affirmations — The Walls",
     .body = "Affirmations are the sentences you say to yourself, out loud or in your head, over and over. Most "
             "people don't notice them, but they are always building walls, good or bad. \"I always forget "
             "everything\" builds a wall that traps you; \"I can remember things when I use the right strategy\" "
             "builds a wall that protects you. Good affirmations are short, positive and believable, and they work "
             "best when you back them up with small wins. Each time you say one and then prove it a little, the "
             "wall gets another solid brick."},
    {.heading = "3. Expectations — The Roof",
     .body = "Your expectations are what you think will happen and how quickly. A roof keeps the rain out, but only "
             "if it is built at the right height. If you plant an orange seed, you can't expect oranges next week; "
             "a tree grown from seed can take six years or more before it bears fruit. Learning is the same. If "
             "you expect to be perfect straight away, every small mistake feels like proof that you can't do it. "
             "Realistic expectations — steady progress over time — keep you going long enough to reach the "
             "harvest."},
    {.heading = "Your Dream House",
     .body = "Now imagine the house you want to live in: the person you want to become as a learner. Maybe it is "
             "someone who reads easily, speaks up in class or enjoys science. You won't build it in one day. You "
             "build it one brick at a time, with small wins: finishing your homework, learning three new words, "
             "trying again after a mistake. Three small wins a day add up to 1,095 in a year, and 1,095 small wins "
             "make a massive house. Decide what your dream house looks like, then start laying bricks today."},
    {.heading = "The Belief Builder Journal",
     .body = "The Beliefs Journal in this app is your building site. Each time you write down a belief you want to "
             "build, you add reasons for it: a past experience that proves it, an affirmation you will repeat, and "
             "a realistic expectation of how it will grow. Reading your reasons on a hard day reminds you how far "
             "you have come, and every reason you add also earns you XP. At the end of this lesson's exercise you "
             "will build your first belief, and it will be saved straight into your journal."},
};

// Brain-and-mind lesson: eight sections. The Objective and the software section both name the same
// three inner senses, visual, auditory and kinesthetic, and the later sections lean on all three,
// so the list must stay consistent. The spelling section builds on the word BOUGHT and asks the
// reader to spell it backwards. The figures 86 billion and 10,000 are prose, not values computed
// anywhere. The last section promises that the next lessons cover reading for meaning and new
// words. That holds because reading_and_conceptualizing and understanding_strategy directly follow
// brain_and_mind in kLessonTexts.
constexpr LessonTextSection kBrainAndMind[] = {
    {.heading = "Objective",
     .body = "To discover how your brain and your mind work together, and how using your inner senses of seeing, "
             "hearing and feeling on purpose helps you learn faster and remember more of what you study."},
    {.heading = "The Supercomputer Hardware",
     .body = "Your brain is the most powerful computer on the planet. It has about 86 billion nerve cells called "
             "neurons, and each one can make up to 10,000 connections with other neurons. Every time you learn "
             "something, some of those connections grow stronger, a bit like a path through grass that becomes "
             "clearer the more often you walk it. This is the hardware: the physical part inside your head that "
             "you were born with and that keeps growing as you use it."},
    {.heading = "The Processing Software",
     .body = "A computer is useless without software, and your brain is the same. Your mind is the software: it "
             "is the way you use your brain to think, imagine and remember. As the saying goes, \"Your brain is the "
             "hardware, and your mind is the software.\" Your mind works with three main inner senses: you can see "
             "pictures in your head (visual), hear sounds and voices in your head (auditory) and feel things in "
             "your body and emotions (kinesthetic). How well you learn depends a lot on how well you use them."},
    {.heading = "Discover Your Senses",
     .body = "Try this: think about your bedroom. You probably saw a picture of your bed, the colours of the walls "
             "and where your cupboard is. Maybe you heard a familiar sound, like a door creaking, or felt how soft "
             "your blanket is. You didn't need to be in the room to do this; your mind rebuilt it using your inner "
             "senses. Everyone has all three, but most people lean on one more than the others. Noticing which "
             "ones you use is the first step to using all of them better."},
    {.heading = "The Challenge",
     .body = "Now try to think about your bedroom WITHOUT any pictures, sounds or feelings. Almost impossible, "
             "right? That is because thinking is made of inner pictures, sounds and feelings. To think about "
             "anything — a word, a sum, a moment in history — your mind must use its inner senses. So when "
             "something is hard to learn, it is often because your mind has no clear picture, sound or feeling to "
             "hold it with yet. The challenge is to give it one on purpose."},
    {.heading = "Using Senses Right — The Spelling Example",
     .body = "Many people try to spell by sounding words out, but English often isn't spelled the way it sounds. "
             "The word \"BOUGHT\" sounds like B-A-W-T, which is how people get it wrong. Good spellers see the word "
             "instead. Picture \"BOUGHT\" in your mind in your favourite colour, big and clear, as if it were "
             "written on a wall. Then read the letters off your picture forwards, and then backwards. If you can "
             "spell it backwards, you are truly seeing it, and you will spell it right next time."},
    {.heading = "The Key to Learning",
     .body = "The key is to choose the right sense for the job. Spelling works best with pictures. Learning a new "
             "language works best with sounds. Remembering how a science experiment went works best with "
             "feelings and actions. When you study, ask yourself: \"Can I see it, can I hear it, and can I feel "
             "it?\" The more senses you connect to something, the more paths your brain builds to it, and the "
             "easier it is to find again in a test."},
    {.heading = "Your Next Steps",
     .body = "Start small. Tonight, pick three words you find hard to spell and picture each one in colour, then "
             "spell it forwards and backwards. When you read, try to make pictures in your head, and when you "
             "listen in class, replay the teacher's voice in your mind. In the interactive exercise you will try "
             "the spelling trick yourself, and the next lessons will show you how to use your inner senses to read "
             "for meaning and to understand new words."},
};

// Reading-and-conceptualizing lesson: six sections. It is the only English lesson here whose first
// section is not headed Objective, so no reader of this data can assume every lesson opens that
// way. Its headings Step 1 to Step 3 match the three steps the first body promises. The last
// section sends the reader to the Understanding Strategy from the next lesson. That stays true
// only while understanding_strategy sits immediately after reading_and_conceptualizing in
// kLessonTexts; reordering the table would make the sentence point at the wrong lesson.
constexpr LessonTextSection kReadingAndConceptualizing[] = {
    {.heading = "What is Conceptualization?",
     .body = "To conceptualize means to turn words into a clear idea in your mind. When you read well, the words "
             "don't just pass in front of your eyes; they turn into pictures, sounds and feelings, like a movie "
             "playing inside your head. That movie is what lets you understand and remember what you read. Many "
             "students can read every word out loud and still have no idea what the page said, because they "
             "stopped before the movie started. This lesson shows you the three steps that get you all the way "
             "there."},
    {.heading = "Step 1: See the Words",
     .body = "The first step sounds obvious: you have to physically see the words clearly. If the letters look "
             "blurry, if you need to squint, or if you get headaches when you read, tell a parent or teacher; you "
             "might need glasses, and that is easy to fix. You can't understand what you can't see. Sit where the "
             "light is good, hold the page at a comfortable distance and take a moment to look at each sentence "
             "properly before you rush on."},
    {.heading = "Step 2: The Inner Voice",
     .body = "Most of us read with an inner voice that sounds out the letters in our head. That is phonics, and it "
             "is an important skill: it turns the letters into words you recognise. Try saying \"The cat jumped "
             "through the window\" silently to yourself. You can probably hear it. But many people stop right here. "
             "They hear the words and think they have read them, yet they have missed the most important part, "
             "which is the meaning."},
    {.heading = "Step 3: Create a Mind Video",
     .body = "Words are like paint: they should paint a picture, or even a video, in your mind. Think about that "
             "cat again. Is it a house cat or a tiger? Is it your bedroom window or a shop window? Is it jumping in "
             "or out? Is it moving fast or slow? As you answer, the sentence comes alive. The more detail you add "
             "— colours, sounds, movement, even feelings — the better you understand the text and the longer you "
             "remember it."},
    {.heading = "Putting It Together",
     .body = "Good reading uses all three steps at once: your eyes see the words, your inner voice says them, and "
             "your mind turns them into a video. At first you may need to slow down and do it one sentence at a "
             "time. That's fine; speed comes with practice. Try it with a story, then with a school textbook. "
             "After each paragraph, pause and replay your mind video. If you can describe what you saw, you have "
             "understood what you read."},
    {.heading = "When the Video Stops",
     .body = "Sometimes the video in your head freezes or goes blank. That is a signal, not a failure. It usually "
             "means there is a word you don't really understand, or a sentence you read without seeing it. Go back "
             "to where the video was still playing and read forward slowly until you find the word that made it "
             "stop. Look that word up, or use the Understanding Strategy from the next lesson, then read the part "
             "again. You will feel the video start playing once more."},
};

// Understanding-strategy lesson: seven sections. After the Objective, four pair sections cover
// steps 1 and 2, 3 and 4, 5 and 6, and 7 and 8, and two closing sections follow. The 8-step count
// in the Objective and the eight steps in the closing body both depend on those four pairs, so
// adding or dropping a step means editing all three places. One example word, aquatic, runs
// through every pair and ends as the label AQUATIC in step 7 and the spoken Uh-KWA-tik in step 8.
// Changing the example word therefore means rewriting each pair.
constexpr LessonTextSection kUnderstandingStrategy[] = {
    {.heading = "Objective",
     .body = "To learn an 8-step method for mastering any word, term or symbol that is holding you back, so that "
             "nothing you read or hear stays confusing for long."},
    {.heading = "Steps 1 & 2: Identify & Define",
     .body = "Step 1 is to identify the word that is causing trouble. Read the sentence and check whether you can "
             "see a clear picture. In \"The aquatic creature swam deep,\" if \"aquatic\" feels fuzzy, that's your "
             "word. Step 2 is to define it: look it up in a dictionary or ask someone who knows. Aquatic means "
             "living or taking place in or on the water. Don't skip a word just because you can guess the rest of "
             "the sentence; small gaps quickly grow into big ones."},
    {.heading = "Steps 3 & 4: Own the Meaning",
     .body = "Step 3 is to check the definition itself. Are there any words in it that you don't know? If there "
             "are, look those up first, otherwise you are just swapping one confusing word for another. Step 4 is "
             "to make the meaning your own by thinking of your own example. For \"aquatic\" you might picture a "
             "shark gliding through the ocean or a frog in a pond. If you can give an example in your own words, "
             "you truly understand it."},
    {.heading = "Steps 5 & 6: Add Senses",
     .body = "Step 5 is to turn your example into a picture with sound. Close your eyes, see your example clearly "
             "and add the sounds that go with it, such as water splashing or bubbles popping. Step 6 is to attach "
             "an emotion to the scene. Are you excited, curious or a little scared as the shark swims past? "
             "Feelings are like glue for memories: the stronger the feeling, the more firmly the word sticks in "
             "your mind."},
    {.heading = "Steps 7 & 8: Label & Listen",
     .body = "Step 7 is to see the word written on your picture, like a label: imagine \"AQUATIC\" printed clearly "
             "across your scene. This links the spelling to the meaning. Step 8 is to hear the word said out loud "
             "in your head, or by a person in your scene, clearly pronounced: \"Uh-KWA-tik!\" Now you know what the "
             "word means, what it looks like and how it sounds, so you will recognise it whether you read it or "
             "hear it."},
    {.heading = "Why This is Powerful",
     .body = "A word you don't understand is like a missing puzzle piece: everything after it stops making sense, "
             "and you may start to feel bored, confused or even sure that you are \"not clever enough.\" Usually "
             "the problem is just one misunderstood word. The Understanding Strategy fixes that piece properly by "
             "connecting the word to a meaning, an example, pictures, sounds and feelings. Once you own a word "
             "this way, it becomes a tool you can use in every subject."},
    {.heading = "Putting It Into Practice",
     .body = "Whenever you are reading or listening and something stops making sense, go looking for the word that "
             "caused it and run it through the eight steps. It takes a minute or two at first and becomes faster "
             "with practice. Keep the words you master in the Vocab Builder in this app, where you can write the "
             "meaning, your example and the picture you made, and earn XP for every word you add. After the "
             "exercise you can try it with a word of your own."},
};

// Virtual-reading lesson: six sections. The Objective promises a 4-step method, and the next two
// sections deliver it as steps 1 and 2, then 3 and 4; that split is where the count comes from.
// The earthquake picture in Putting It All Together matches the last body, which says the practice
// passage is about earthquakes, so the two bodies change together. The later revise and
// learn-anything lessons in kLessonTexts call this method Virtual Reading. Renaming it here would
// leave those references behind.
constexpr LessonTextSection kVirtualReading[] = {
    {.heading = "Objective",
     .body = "To learn a 4-step method for reading something once and remembering it, by turning the words into "
             "rich mental pictures that you can see, hear and feel."},
    {.heading = "Steps 1 & 2: Sight & Action",
     .body = "Step 1 is sight: as you read, build a clear picture of what the words describe, with colours, shapes "
             "and sizes. Step 2 is action: make the picture move. Instead of a still photo of a volcano, see the "
             "smoke rising and the lava pouring down the side. Your mind remembers movies far better than lists "
             "of words, so every sentence you read should add a new scene or new movement to your mental video."},
    {.heading = "Steps 3 & 4: Audio & Emotion",
     .body = "Step 3 is audio: add the sounds. What would you hear if you were standing inside the scene — a rumble, "
             "a crash, people shouting, wind howling? Step 4 is emotion: decide how the scene makes you feel. "
             "Amazed? Nervous? Curious? Emotions tell your brain that something is important, so it stores it more "
             "carefully. A scene that you can see, watch moving, hear and feel becomes a memory that is hard to "
             "forget."},
    {.heading = "Putting It All Together",
     .body = "Read a paragraph, then pause and play it back: see it, make it move, hear it and feel it. For "
             "example, reading that earthquakes happen when plates in the Earth's crust suddenly slip, you might "
             "see two giant slabs of rock grinding past each other, hear a deep crack, and feel the ground shake "
             "under your feet. Then read the next paragraph and add it to your video. By the end of the text you "
             "will have a whole film that tells you what the text said."},
    {.heading = "Why it Works",
     .body = "Your memory is built for experiences, not for lists of words. When you only read words, your brain "
             "stores them weakly and they fade within days. When you turn them into a virtual experience with "
             "pictures, movement, sounds and feelings, you create many connections to the same idea. In a test "
             "you can \"rewind\" the video and find the answer, because you remember what you saw and felt, not "
             "just what you read."},
    {.heading = "Practice This Now",
     .body = "Choose a short paragraph from any school book and read it with the four steps. Then close the book "
             "and describe your video to someone at home, or write down what you saw, heard and felt. Check the "
             "book to see what you missed, and add it to your video. The interactive exercise gives you a passage "
             "about earthquakes to practise on, with example visualizations if you need ideas."},
};

// How-to-revise lesson: six sections describing a loop of test, study only the mistakes, then
// retest. The gap example splits a topic into 70% known and 30% unknown, which add to 100. The
// exit rule in Steps 3 & 4 is a score of at least 90%. For example, 18 of 20 correct is 90% and
// exits at step 4, while 17 of 20 is 85% and returns to step 2 with the questions still wrong. The
// how_to_learn_anything lesson repeats this threshold as exit at 90% or more, so a change here
// must be made there too.
constexpr LessonTextSection kHowToRevise[] = {
    {.heading = "Objective",
     .body = "To learn a focused way of revising that zeroes in on exactly what you don't know yet, so your study "
             "time goes further and your marks improve."},
    {.heading = "What is Revision Really About?",
     .body = "Many students revise by reading their notes again and again from the first page to the last. It "
             "feels like work, but most of that time is spent on things they already know. Revision is really "
             "about finding the gaps — the facts, words and steps you can't yet remember or use — and filling them. "
             "If you know 70% of a topic, the 70% doesn't need your time; the other 30% does."},
    {.heading = "Step 1: Test",
     .body = "Start by testing yourself before you open your notes. Use questions from your textbook, an old test, "
             "flashcards, or ask someone to quiz you. You can also ask Nilo in Revision Master to make questions "
             "for you. Mark your answers honestly. The purpose of this first test is not to get a good score; it "
             "is to identify exactly what you don't know or can't remember yet."},
    {.heading = "Step 2: Apply Strategies",
     .body = "Now study only the questions you got wrong. For each gap, use the strategies from your other "
             "lessons: read the section again with Virtual Reading to build a mind video, use the Understanding "
             "Strategy on any word that confuses you, and follow the problem-solving steps for maths and science. "
             "Because you are working only on your mistakes, this part is short and very effective."},
    {.heading = "Steps 3 & 4: Test & Exit",
     .body = "Step 3 is to test yourself again, with new questions on the same work if you can. Then check your "
             "score. If you get at least 90%, move to step 4 and exit: you have revised that topic well, so take a "
             "break or move on to the next one. If you score less than 90%, go back to step 2 with the questions "
             "you still got wrong. You don't need 100% to exit; chasing perfection wastes time you could spend on "
             "other topics."},
    {.heading = "Key Takeaway",
     .body = "Remember the system: Test, then learn only the mistakes, then test again, then exit. It turns "
             "revision from hours of rereading into short, focused sessions that show you clearly what you have "
             "learned. Use it for every test and exam, and use Revision Master with Nilo to quiz yourself "
             "whenever you need fresh questions."},
};

// How-to-learn-anything lesson: seven sections. The 7 Steps lists all seven steps in one body, and
// the next three headings split them as 1-3, 4 and 5-7, so the list and the headings must agree.
// The worked sum traces 24 + 37: units 4 + 7 = 11, write 1 and carry 1; then tens 2 + 3 = 5 plus
// the carry gives 6; so the result is 61, which is the true total. Step 7 restates the 90% exit
// from how_to_revise. The closing toolkit names the earlier lessons in the same order they take in
// kLessonTexts.
constexpr LessonTextSection kHowToLearnAnything[] = {
    {.heading = "Objective",
     .body = "To learn a universal 7-step method that you can apply to any subject — maths, science, languages or "
             "history — to learn it faster and remember it longer."},
    {.heading = "The 7 Steps",
     .body = "Here are the seven steps: 1. Identify the work to be learned. 2. Virtual Read everything. 3. Apply "
             "the Understanding Strategy. 4. Identify the problem-solving steps. 5. See the steps in different "
             "examples. 6. Practice with many exercises. 7. Revise the work and steps. They bring together "
             "everything from your other lessons into one method. Once you know it, you never have to wonder how "
             "to start learning something new."},
    {.heading = "Steps 1-3: Prep",
     .body = "The first three steps prepare you. Step 1: find out exactly what you need to learn, for example from "
             "your teacher, the syllabus or the chapter headings. Step 2: Virtual Read all of it, turning the words "
             "into mind videos so you understand the big picture. Step 3: use the Understanding Strategy on every "
             "word, term or symbol you don't fully understand. Skipping these steps is the main reason people get "
             "stuck later."},
    {.heading = "Step 4: The Steps (Worked Example)",
     .body = "Almost every skill follows a set of steps. Step 4 is to find them and write them down. Take adding "
             "24 + 37 with the column method: first set up the columns, lining up the tens and the units; then add "
             "the units (4 + 7 = 11), write down 1 and carry 1; then add the tens (2 + 3 = 5) plus the carried 1 to "
             "get 6. The answer is 61. Once you know the steps, you can solve any sum like it."},
    {.heading = "Steps 5-7: Mastery",
     .body = "Step 5: see the same steps working in different examples, so you notice the pattern and not just "
             "one answer. Step 6: practise with many exercises until the steps feel easy and automatic. Step 7: "
             "revise the work and the steps using the revision method — test, learn only your mistakes, test again "
             "and exit at 90% or more. This is how learning turns into lasting skill."},
    {.heading = "Other Subjects",
     .body = "The language changes from subject to subject, but the method doesn't. In languages, the \"steps\" "
             "are grammar rules, such as how to form the past tense. In science, the steps might be an "
             "experimental method: ask a question, predict, test, observe and conclude. In history, the steps "
             "could be causes and effects: what happened, why it happened and what it led to. Look for the steps "
             "in every subject."},
    {.heading = "Your Learning Toolkit",
     .body = "You now have a full toolkit: strong beliefs about yourself, your inner senses, reading for meaning, "
             "the Understanding Strategy, Virtual Reading, a smart way to revise and a 7-step method that ties "
             "them all together. Use them often and they will become habits. Remember: \"You will achieve as far "
             "as you believe.\""},
};

// Binds each lessonId to its section array; in this file the ids are written only here. The same
// seven ids appear in the same order in the Spanish table. Nothing here rejects a duplicate id, so
// a second entry with an existing id would simply sit beside the first. Each .sections is
// initialised straight from a named array with no count written beside it, so adding or removing a
// section needs no edit here. The order matters to the prose: the reading lesson says the
// Understanding Strategy comes next, and the final toolkit lists lessons in this sequence.
constexpr LessonText kLessonTexts[] = {
    {.lessonId = "beliefs", .sections = kBeliefs},
    {.lessonId = "brain_and_mind", .sections = kBrainAndMind},
    {.lessonId = "reading_and_conceptualizing", .sections = kReadingAndConceptualizing},
    {.lessonId = "understanding_strategy", .sections = kUnderstandingStrategy},
    {.lessonId = "virtual_reading", .sections = kVirtualReading},
    {.lessonId = "how_to_revise", .sections = kHowToRevise},
    {.lessonId = "how_to_learn_anything", .sections = kHowToLearnAnything},
};

} // namespace

// Returns the English lesson table. lumivra::content_es declares a function with the same name and
// return type, so the namespace a caller names, not an argument, decides which language comes
// back. The function takes no input, reads only the constant table and has no failure path.
LessonTextTable lessonTexts()
{
    // kLessonTexts has static storage duration, so a LessonTextTable that refers to it stays valid
    // after the return. The return compiles only because the array converts implicitly to
    // LessonTextTable. Every call yields the same seven lessons.
    return kLessonTexts;
}

} // namespace lumivra::content_en
