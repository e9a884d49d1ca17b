// FAQs in English: one list per audience. Questions carry their running number.
// Keep the counts (students 10, teachers and schools 22, parents 19, agents 21) when editing.

#include "features/shared/faqs/content/FaqLanguages.h"

namespace lumivra::faqs_content {
namespace {

// Holds the English FAQ text as compile-time tables: each answer is an array of C string lines,
// each audience list is an array of FaqEntry that pairs a numbered question with its answer array,
// and kEnglish at the end gathers the four lists into one FaqLanguage. Everything except kEnglish
// sits in an unnamed namespace, so the answer arrays and lists have internal linkage and are
// reachable from elsewhere only through kEnglish. A line that begins with "• " is written as a
// list item under the sentence before it. The XP rules in this first answer (10, 5, 3 and 5 XP,
// and 4 XP per minute) are repeated in kStudent6, kStudent7, kStudent8, kTeacherSchool9 and
// kParent11, so a change to one figure belongs in all of them.
constexpr const char *const kStudent1[] = {
    "XP (experience points) is your points total. You can see it in the middle of the badge on your home screen, and you can exchange it for game time in the Vey Game at 4 XP per minute.",
    "• +10 XP for finishing a lesson's exercise for the first time",
    "• +5 XP for completing an educational assessment (once for each test)",
    "• +3 XP for each reason you add in your Beliefs Journal",
    "• +5 XP for each word you add to your Vocab Builder",
    "• Plus any XP your teacher or parent awards you",
    "Lesson and assessment XP is only given once, so doing the same lesson again won't add more. Tap XP on your badge any time to see these rules.",
};
// Lists the five tiers from Free to Platinum. The same tier-to-lesson mapping appears again in
// kTeacherSchool12 and, with prices, in kParent3, so moving a lesson to another tier means editing
// all three answers.
constexpr const char *const kStudent2[] = {
    "Every lesson needs a plan (a tier). All nine lessons are shown on your home screen, and when you tap one your plan doesn't cover yet, a message tells you which plan unlocks it.",
    "• Free: the educational assessments, Beliefs, and Brain and Mind",
    "• Bronze: Phonics and Reading",
    "• Silver: Reading and Conceptualizing, and The Understanding Strategy",
    "• Gold: Virtual Reading, How to Revise, and How to Learn Anything",
    "• Platinum: everything, including the Beliefs Journal, Vocab Builder, Homework Diary, Revision Master, the Vey Game and Nilo",
    "If you'd like more, talk to your parent or teacher. Tapping PLAN on your badge shows all the plans.",
};
// Describes where the unique code is shown. kParent2 and kTeacherSchool3 give the same location,
// and kTeacherSchool3, kParent1, kTeacherSchool15 and kStudent9 all ask someone to type this code,
// so the wording about where to find it needs to stay in step across these answers.
constexpr const char *const kStudent3[] = {
    "Your code is shown under your name at the top of your home screen, after \"Your code:\".",
    "Teachers use it to add you to their class, parents use it to link your account to theirs, and your school can use it to add you. People can also use it to start a conversation with you.",
    "Only share your code with people you know and trust, like your teachers, parents and classmates.",
};
// Describes the student's side of the three homework states (Not submitted, Submitted, Complete).
// kTeacherSchool7 gives the teacher's side and kParent7 the parent's view, so a renamed state
// needs changing in all three.
constexpr const char *const kStudent4[] = {
    "Open the Homework Diary tab. Your homework is listed with the earliest due date first, together with the class, the description and any attachment (tap \"View attachment\" to open it).",
    "When you have handed a task in, tap \"Mark as submitted\". The label changes to Submitted, and your teacher can then mark it Complete.",
};
// Says a Nilo conversation is not saved once the screen is left. kParent13 makes the same promise
// to parents, so the two answers describe one behaviour and need to agree.
constexpr const char *const kStudent5[] = {
    "Nilo is your AI study assistant. It has different modes for different jobs: building beliefs, learning new words, homework, school subjects, revision and phonics.",
    "Type your question, or attach a photo of your work, and Nilo will guide you towards the right strategy. It helps you think things through; it won't just do your homework for you.",
    "A conversation with Nilo starts fresh each time you open it and isn't saved when you leave the screen, so write down anything you want to keep.",
};
// The 5 XP per first completion here matches the "+5 XP for completing an educational assessment
// (once for each test)" bullet in kStudent1. The slider range of 1 to 10 and the score out of 100
// are given only in this answer.
constexpr const char *const kStudent6[] = {
    "There are 11 short self-assessments, such as Beliefs, Homework, Memory and Reading. For each statement, move the slider from 1 (very hard) to 10 (very easy).",
    "Your answers add up to a score out of 100, and you get advice that points you to the lesson that will help most. There are no right or wrong answers, so be honest.",
    "You earn 5 XP the first time you complete each test.",
};
// The three bullets map the parts of a house onto kinds of reason: foundation, walls and roof. At
// 3 XP per reason, as in kStudent1, adding four reasons earns 4 × 3 = 12 XP.
constexpr const char *const kStudent7[] = {
    "The Beliefs Journal helps you build beliefs about yourself, like building a house. The belief is something you want to believe, for example \"I can get better at maths\".",
    "• Foundation: past experiences that prove it could be true",
    "• Walls: affirmations you say to yourself",
    "• Roof: realistic, positive expectations",
    "Every reason you add earns 3 XP, and the REASONS number on your badge shows how many beliefs you have written.",
};
// Lists the same six steps of the Understanding Strategy that kTeacherSchool11 gives teachers, in
// the same order: meaning, example sentence, see/hear/feel, position, speaker. The 5 XP per
// completed word matches kStudent1.
constexpr const char *const kStudent8[] = {
    "The Vocab Builder is your word bank. For each new word you write its meaning and an example sentence, then what the example makes you see, hear and feel, where the word sits in the sentence and who is saying it.",
    "Words your teacher or parent assigns to you wait under \"Assigned to you\" until you fill them in. Each word you complete earns 5 XP, and \"Ask Nilo for help\" is there if you get stuck.",
};
// The "Enter a code instead" label also appears in kTeacherSchool10 and kParent9. The closing
// sentence about parents reading conversations matches kParent8, which says that view is
// read-only.
constexpr const char *const kStudent9[] = {
    "Tap \"Messages\" in your Homework Diary. The Contacts tab lists the people you're connected to, like your teachers and parents; tap a name to start chatting.",
    "To message someone who isn't in your contacts yet, choose \"Enter a code instead\" and type their unique code.",
    "Be kind and polite in every message. Your parents can read your conversations.",
};
// Names five interface languages. kTeacherSchool22 repeats the same list, so adding or dropping a
// language means editing both.
constexpr const char *const kStudent10[] = {
    "Tap the gear icon at the top of your home screen to open Settings.",
    "• Language: choose English, Español, Afrikaans, isiZulu or Sesotho",
    "• Theme: change the app's colours",
    "• Change password: choose a new password",
    "• Replay tutorial: watch the tour again",
    "If you've forgotten your password, tap \"Forgot password?\" on the login screen and we'll email you a reset link.",
};

constexpr FaqEntry kStudent[] = {
    {.question = "1. What is XP and how do I earn it?", .lines = kStudent1},
    {.question = "2. Why are some lessons and tabs locked?", .lines = kStudent2},
    {.question = "3. Where do I find my unique code, and who should I give it to?", .lines = kStudent3},
    {.question = "4. How do I see my homework and tell my teacher I've handed it in?", .lines = kStudent4},
    {.question = "5. Who is Nilo, and how can it help me?", .lines = kStudent5},
    {.question = "6. How do the educational assessments work?", .lines = kStudent6},
    {.question = "7. What is the Beliefs Journal?", .lines = kStudent7},
    {.question = "8. How does the Vocab Builder work?", .lines = kStudent8},
    {.question = "9. How do I message my teacher or my parents?", .lines = kStudent9},
    {.question = "10. How do I change my language or password?", .lines = kStudent10},
};

// Platinum is $13 a month or $130 a year, so a year costs ten times the monthly price. kParent3
// states the same ratio for all plans, and kTeacherSchool16 and kAgent9 repeat these two prices.
constexpr const char *const kTeacherSchool1[] = {
    "Yes. On the free plan you can use the whole teacher portal apart from messaging: classes, homework, XP rewards, vocabulary assignments, game progress and the student preview.",
    "Platinum adds the messaging system for $13 a month or $130 a year. Open Settings and choose \"Manage subscription\" to upgrade or to manage an existing subscription.",
};
// Deleting a class is described as removing its roster and all of its homework, with no undo. This
// matches the irreversible homework deletion in kTeacherSchool6.
constexpr const char *const kTeacherSchool2[] = {
    "Open the Class tab and tap \"New class\", then type a name and tap \"Create\".",
    "Open a class to manage its students, homework and vocabulary. The menu at the top lets you rename the class or delete it; deleting removes the class, its roster and all of its homework, and cannot be undone.",
};
// Only student codes go on a roster. kTeacherSchool4 builds its troubleshooting checks on this
// rule and on the code location given here.
constexpr const char *const kTeacherSchool3[] = {
    "Ask each student for their unique code, which is shown under their name at the top of their home screen.",
    "Open the class, type the code into \"Student's unique code\" and tap \"Add\". The student's name appears on the roster straight away. To remove a student, tap the red icon beside their name.",
};
// Gives three checks, each ruling out a different cause. The first checks the code against the
// student's own screen, the second checks that the code belongs to a student and not another kind
// of account, and the third checks that the account exists at all. The final line points to the
// field's own error message when none of the three applies.
constexpr const char *const kTeacherSchool4[] = {
    "Most problems come down to one of these:",
    "• Ask the student to read the code to you from their own home screen, letter by letter.",
    "• Make sure it is a student's code: codes of teacher, parent or school accounts can't be added to a class.",
    "• Make sure the student has an account. A parent can create one from their portal, and a school can create student accounts too.",
    "If it still fails, the message under the code field explains why.",
};
// Limits the due date to one year ahead. Homework set here reaches students through the Homework
// Diary in kStudent4 and parents through the Homework tab in kParent7.
constexpr const char *const kTeacherSchool5[] = {
    "Tap \"Assign\" on the Homework tab, or \"Add\" in a class's Homework section.",
    "Choose the class, give the homework a title, add a description if you like, pick a due date (up to a year ahead) and attach a file such as a worksheet, image or PDF. Tap \"Assign\", and every student in the class sees it in their Homework Diary; parents see it on their Homework tab.",
};
// Editing keeps the class fixed. Deleting also clears every student's submission status, the same
// status that kTeacherSchool7 lets the teacher change.
constexpr const char *const kTeacherSchool6[] = {
    "Yes. In the class's Homework section, open the menu on the homework card.",
    "• Edit: change the title, description or due date, replace the attachment or remove it. The class stays the same.",
    "• Delete: removes the homework, its attachment and every student's submission status. This cannot be undone.",
};
// Students move work from Not submitted to Submitted, and the teacher moves it to Complete. The
// teacher may also set any state at any time, including moving a Complete entry back to Submitted.
constexpr const char *const kTeacherSchool7[] = {
    "Tap a homework to open its submissions. Each student is listed as Not submitted, Submitted or Complete.",
    "Students mark work as submitted from their Homework Diary. When you have checked it, set it to Complete. You can change any student's status at any time, including moving it back.",
};
// A late joiner starts at Not submitted on existing homework. Removing a student keeps the
// submission records they already made.
constexpr const char *const kTeacherSchool8[] = {
    "They see the class's existing homework in their Homework Diary, marked Not submitted, and can mark it as submitted like everyone else.",
    "Removing a student from a class doesn't erase the record of homework they have already handed in.",
};
// At 4 XP per minute, a reward of 60 XP buys a student 15 minutes of Vey Game time, and a custom
// reward of 100 XP buys 25 minutes. Each student appears once even if they belong to several of
// the teacher's classes.
constexpr const char *const kTeacherSchool9[] = {
    "Open the Reward tab. Tap the names of the students you want to reward (students from all your classes are listed once), then tap a reward, such as \"Neat Work\" or \"Listening Actively\", to award its XP to everyone selected.",
    "For anything not on the list, use \"Custom reward\": type any amount and your own reason.",
    "Students spend XP as game time in the Vey Game, at 4 XP per minute. They also earn it by finishing lessons and assessments and by using their journals.",
};
// Messaging is Platinum-only, which matches kTeacherSchool1's statement that the free plan
// excludes messaging. A class group conversation includes every student on the roster. Parents can
// read but not write, as kParent8 explains.
constexpr const char *const kTeacherSchool10[] = {
    "Messaging is part of the Platinum plan. You can chat one to one with the students and parents in your contacts, or reach anyone by their unique code with \"Enter a code instead\".",
    "In a class, \"Message class\" opens the class's group conversation, which includes every student on the roster. Parents can read their own children's conversations, so write as you would in any school communication.",
};
// A word can go to the whole class or to one student. On the student side it shows under "Assigned
// to you", as described in kStudent8.
constexpr const char *const kTeacherSchool11[] = {
    "Open a class and tap \"Assign word\" in the Vocab section. Choose the whole class or one student, type the word and, if you like, its meaning.",
    "The word appears in each student's Vocab Builder under \"Assigned to you\". Students master it with the Understanding Strategy: meaning, example sentence, what they see, hear and feel, where the word sits and who says it. They earn XP when they complete it.",
};
// Access depends on the student's own plan, not on the teacher's. The last line ties in with
// kTeacherSchool17, where school seats give students Platinum.
constexpr const char *const kTeacherSchool12[] = {
    "That depends on each student's own plan, not on yours.",
    "• Free: the educational assessments, Beliefs, and Brain and Mind",
    "• Bronze: Phonics and Reading",
    "• Silver: Reading and Conceptualizing, and The Understanding Strategy",
    "• Gold: Virtual Reading, How to Revise, and How to Learn Anything",
    "• Platinum: everything, including the journals, Homework Diary, Revision Master, the Vey Game and Nilo",
    "Students on seats bought by their school have Platinum.",
};
// The "View student's home" label also appears in kParent14 for parents.
constexpr const char *const kTeacherSchool13[] = {
    "Yes. Tap \"View student's home\" on your home screen to explore the student portal, with its lessons, badge and tabs, exactly as a student would.",
    "It's a good way to prepare before you recommend a lesson to your class.",
};
// Six systems unlock in order, each one needing a perfect score in the one before. For example, a
// student on system 3 has scored perfectly in systems 1 and 2. kParent11 points parents to the
// same "Times Table Game progress" screen.
constexpr const char *const kTeacherSchool14[] = {
    "Tap \"Times Table Game progress\" on your home screen. For each of your students you'll see which of the six systems they have unlocked, their XP and their Vey Dollars.",
    "A student unlocks the next system by getting a perfect score in the previous one.",
};
// Parents can only be linked, while teachers and students can also be created. The password
// minimum of 8 characters is the same one kParent1 gives. Removing someone unlinks them from the
// school without deleting their account.
constexpr const char *const kTeacherSchool15[] = {
    "From the school home, open \"Manage teachers\", \"Manage students\" or \"Manage parents\".",
    "• Link existing: type the person's unique code and add them to your school.",
    "• Create new (teachers and students only): enter a name, email and password of at least 8 characters, and the account is created and added at once.",
    "Each list shows the members with their codes. The red icon removes someone from your school without deleting their account.",
};
// Seats are priced per student at the Platinum rate. For example, 30 seats cost 30 × $13 = $390 a
// month, or 30 × $130 = $3,900 a year.
constexpr const char *const kTeacherSchool16[] = {
    "Open Settings and choose \"Manage billing\". The seat card shows how many seats you have purchased, how many are in use and how many remain.",
    "To buy more, enter the number of seats, choose monthly or yearly and tap the buy button. Seats cost $13 per student a month or $130 a year, the same as the Platinum rate, and are billed for as long as they stay active. Payment happens on a secure checkout page in your browser; pull the billing screen down to refresh it afterwards.",
};
// When a student has both a seat and a family plan, the higher plan wins. For example, a family
// Silver plan plus a school seat leaves the student on Platinum.
constexpr const char *const kTeacherSchool17[] = {
    "Each student on one of your seats has the Platinum plan for as long as the seats stay active: every lesson, the journals, the Homework Diary, Revision Master, the Vey Game and Nilo.",
    "If a student's family also buys a plan, the student simply keeps the higher of the two.",
};
// Offers four audiences: everyone at the school, teachers only, students only or parents only.
// After sending, the screen reports how many recipients the email reached.
constexpr const char *const kTeacherSchool18[] = {
    "Open \"Newsletters & emails\" from the school home. Choose who receives it (everyone at your school, teachers only, students only or parents only), write a subject and a message, and tap \"Send\".",
    "The email goes to everyone on that list, and the screen tells you how many people it was sent to.",
};
// The school earns 10% of gross revenue. For example, a referred Platinum subscriber paying $13 a
// month earns the school $1.30 for each month the subscription stays active. kAgent18 describes
// the same rate from the agent's side.
constexpr const char *const kTeacherSchool19[] = {
    "A school can run its own referral sub-agency. Open \"School agency\" and tap \"Activate school agency\"; your school's unique code then becomes its referral code.",
    "Your school earns 10% of gross revenue on every subscriber referred with that code, for as long as their subscription stays active, renewals included. \"View commission ledger\" shows what you've earned each month.",
};
// This is the teacher's version of kParent19 and kAgent17. All three say agent access is added to
// the existing account.
constexpr const char *const kTeacherSchool20[] = {
    "Yes. Tap \"Become an agent\" on your home screen. Agent access is added to your existing teacher account, with no separate sign-up or email.",
    "You'll sign the referral agreement and add your payout details, then switch between your portals with the \"Agent portal\" tile.",
};
// Follows the same access rules as kParent18, worded for teachers and schools. Both answers say
// parents can read their children's conversations but never write in them.
constexpr const char *const kTeacherSchool21[] = {
    "Access to a student's details follows their real relationships:",
    "• Students are found only through the unique code they choose to share.",
    "• Teachers see the students in their own classes, parents see only their linked children, and schools see their own members.",
    "• Parents can read, but never write in, their children's conversations.",
    "• Deleting an account permanently removes its data.",
    "The full details are in the terms and privacy policy you accepted at sign-up.",
};
// Lists the same five languages as kStudent10. It also adds the teacher-only "Daily tips" tile.
constexpr const char *const kTeacherSchool22[] = {
    "Tap the gear icon on your home screen to open Settings.",
    "• Language: English, Español, Afrikaans, isiZulu or Sesotho",
    "• Theme, Change password and Replay tutorial",
    "• FAQs and the Suggestions box, where you can send us your ideas",
    "The \"Daily tips\" tile on the teacher home has a new Growth Mindset tip for every day of the year.",
};

// Serves teachers and schools together, with twenty-two entries. Entries 15 to 19 concern school
// administration, and the rest apply to classroom teachers.
constexpr FaqEntry kTeacherSchool[] = {
    {.question = "1. Is the app free for teachers?", .lines = kTeacherSchool1},
    {.question = "2. How do I create a class?", .lines = kTeacherSchool2},
    {.question = "3. How do I add students to my class?", .lines = kTeacherSchool3},
    {.question = "4. A student's code isn't working. What should I check?", .lines = kTeacherSchool4},
    {.question = "5. How do I set homework?", .lines = kTeacherSchool5},
    {.question = "6. Can I change or delete homework after I've set it?", .lines = kTeacherSchool6},
    {.question = "7. How do I see who has handed in homework?", .lines = kTeacherSchool7},
    {.question = "8. What happens when a student joins a class after homework was set?", .lines = kTeacherSchool8},
    {.question = "9. How do I reward students with XP?", .lines = kTeacherSchool9},
    {.question = "10. How does messaging work for teachers?", .lines = kTeacherSchool10},
    {.question = "11. How do I assign vocabulary words?", .lines = kTeacherSchool11},
    {.question = "12. Which lessons can my students use?", .lines = kTeacherSchool12},
    {.question = "13. Can I see what my students see?", .lines = kTeacherSchool13},
    {.question = "14. How can I follow my students' progress in the Times Table Game?", .lines = kTeacherSchool14},
    {.question = "15. How does a school add its teachers, students and parents?", .lines = kTeacherSchool15},
    {.question = "16. How do school seats and billing work?", .lines = kTeacherSchool16},
    {.question = "17. What do students on our school's seats get?", .lines = kTeacherSchool17},
    {.question = "18. How do we send a newsletter to our school community?", .lines = kTeacherSchool18},
    {.question = "19. What is the School Agency?", .lines = kTeacherSchool19},
    {.question = "20. Can I earn by recommending the app to other teachers and families?", .lines = kTeacherSchool20},
    {.question = "21. How is students' information protected?", .lines = kTeacherSchool21},
    {.question = "22. How do I change the language, get help or share an idea?", .lines = kTeacherSchool22},
};

// Offers two routes. An existing child is linked by code, and a new account needs a password of at
// least 8 characters, the same minimum as kTeacherSchool15.
constexpr const char *const kParent1[] = {
    "Tap \"Add children\" on your home screen.",
    "• Link existing: if your child already has an account, type their unique code and tap \"Link child\".",
    "• Create new: enter your child's name, an email address for them and a password of at least 8 characters, then tap \"Create account\".",
    "Your linked children are listed under \"Your children\", each with their code.",
};
// Tells parents that capitals in a code don't matter when typing it. It also repeats the location
// given in kStudent3.
constexpr const char *const kParent2[] = {
    "It's shown under their name at the top of their home screen, after \"Your code:\". Their teachers use the same code to add them to a class.",
    "Codes are made of letters and numbers, and it doesn't matter whether you type them in capitals.",
};
// The tiers build on each other, each adding to the one below. A year costs ten times the monthly
// price, so Bronze is $10, Silver $30, Gold $60 and Platinum $130 a year, per child.
constexpr const char *const kParent3[] = {
    "Each child has their own plan. Prices are per child, per month, or ten times that for a whole year:",
    "• Free: the educational assessments and the Beliefs and Brain and Mind lessons",
    "• Bronze ($1 a month): adds Phonics and Beginners Reading",
    "• Silver ($3 a month): adds Reading and Conceptualizing and The Understanding Strategy",
    "• Gold ($6 a month): adds Virtual Reading, How to Revise and How to Learn Anything",
    "• Platinum ($13 a month): everything, including the Beliefs Journal, Vocab Builder, Homework Diary, Revision Master, the Vey Game and all of Nilo's AI features",
    "Tap \"Upgrade child's plan\" and choose \"Individual Plan\" to pick a child and a plan.",
};
constexpr const char *const kParent4[] = {
    "The Family Plan puts two to five of your children on Platinum for one price, which is cheaper per child than upgrading them one by one:",
    "• 2 children: $23.40 a month or $234 a year",
    "• 3 children: $33.93 a month or $339.30 a year",
    "• 4 children: $43.68 a month or $436.80 a year",
    "• 5 children: $52.65 a month or $526.50 a year",
    "Tap \"Upgrade child's plan\", choose \"Family Plan\" and tick the children to include. You need at least two linked children to use it.",
};
// Card details are entered on Stripe's checkout page, not in the app. The new plan shows only when
// the child's details next load, which is why this answer suggests reopening the screen.
constexpr const char *const kParent5[] = {
    "When you choose a plan, a secure checkout page from our payment provider, Stripe, opens in your browser. Your card details are entered there, never in the app.",
    "Once the payment has gone through, the new plan appears the next time your child's details load, for example when you reopen the screen or your child opens their home.",
};
// Cancellation goes through the Suggestions box. Deleting a child's account cancels that child's
// subscription straight away, which agrees with kParent16.
constexpr const char *const kParent6[] = {
    "Plans renew automatically each month or year until they are cancelled. Cancelling stops future billing; as the parent terms explain, there are no partial refunds for time already paid.",
    "To cancel, send us a message through the Suggestions box in Settings and we'll take care of it. Deleting a child's account also cancels that child's subscription immediately.",
};
// Uses the same three homework states as kStudent4 and kTeacherSchool7, written here in lower
// case.
constexpr const char *const kParent7[] = {
    "Yes. The Homework tab lists the homework set in each of your children's classes, with the child's name, the class and its status: not submitted, submitted or complete.",
    "Your child marks work as submitted in their Homework Diary, and the teacher marks it complete once it's checked. Pull the list down to refresh it.",
};
// Reading a child's messages marks nothing as read and cannot send anything. These are the same
// limits kTeacherSchool21 and kParent18 state.
constexpr const char *const kParent8[] = {
    "Yes. Tap \"Child's messages\" on your home screen and, if you have more than one child, choose whose conversations to open. You can read every message they send and receive.",
    "This view is read-only: you can't send messages from it, and reading doesn't mark anything as read for your child.",
};
// Offers "Enter a code instead" for reaching teachers who aren't yet contacts, as kStudent9 and
// kTeacherSchool10 do.
constexpr const char *const kParent9[] = {
    "Tap \"Messaging\" on your home screen. The Contacts tab lists the people you're connected to, such as your children's teachers; tap a name to start a conversation.",
    "If a teacher isn't listed yet, choose \"Enter a code instead\" and type the teacher's unique code.",
};
// Rewards come from a fixed list or as a custom amount with the parent's own reason. This matches
// the teacher's Reward tab in kTeacherSchool9.
constexpr const char *const kParent10[] = {
    "Open the Reward XP tab, tap your child's name and then tap a reward, from \"Homework Done\" and \"Reading\" to chores such as \"Setting The Table\" or \"Tidying Room\". Each reward shows how much XP it gives.",
    "For anything else, use \"Custom reward\" with any amount and your own reason. Rewarding soon after the good behaviour works best.",
};
// At 4 XP per minute, 200 XP buys 50 minutes of game time. The progress screen is the same one
// teachers open in kTeacherSchool14.
constexpr const char *const kParent11[] = {
    "XP is spent as game time in the Vey Game, at 4 XP per minute. Your child also earns XP by finishing lessons and assessments and by using the Beliefs Journal and Vocab Builder.",
    "Tap \"Times Table Game progress\" on your home screen to see which systems your child has unlocked in the times-table game, along with their XP and Vey Dollars.",
};
// A word a parent adds waits in the child's Vocab Builder in the same way as a teacher's assigned
// word in kTeacherSchool11.
constexpr const char *const kParent12[] = {
    "Open the Add Vocab tab, choose your child and type the word, with its meaning if you like. Words from homework or a book you're reading together work well.",
    "The word waits in your child's Vocab Builder until they complete it with the Understanding Strategy, and they earn XP when they do.",
};
// Nilo is on Platinum only, which matches the Platinum bullet in kStudent2 and kParent3.
// Conversations are not saved, as kStudent5 also says.
constexpr const char *const kParent13[] = {
    "Nilo is the app's AI study assistant, available on Platinum. It helps with homework, school subjects, revision, new words, phonics and building self-belief, and it answers in the language the app is set to.",
    "Nilo is designed to guide children towards the right strategy rather than hand them answers. Conversations aren't saved: each one starts fresh and disappears when your child leaves the screen.",
};
// The "View student's home" label is the same one teachers use in kTeacherSchool13.
constexpr const char *const kParent14[] = {
    "Tap \"View student's home\" on your home screen to explore the student portal with its lessons, badge and tabs.",
    "It's a good way to choose a lesson to try together, or to understand what your child is talking about.",
};
// Eight hours at $25 would cost $200, so the $180 course costs $20 less and also includes 12
// months of Platinum. After-course coaching at $12 per half hour works out to $24 an hour.
constexpr const char *const kParent15[] = {
    "One-on-one sessions with a certified coach who teaches the app's learning methods and helps your child apply them to their own subjects. The first hour is free and includes a full educational assessment.",
    "• Per hour: $25",
    "• Full course (8 hours): $180, including 12 months of Platinum",
    "• After-course coaching: $12 per half hour",
    "Tap \"Book coaching for your child\" to read more, request the free hour or buy a package for one of your children.",
};
// The user has to type the literal word DELETE to confirm. Deletion also cancels the child's
// subscription at once, which matches kParent6.
constexpr const char *const kParent16[] = {
    "Open Settings and choose \"Delete a child's account\". Pick the child, type DELETE to confirm and tap \"Delete\".",
    "This permanently deletes their account and all of their data (beliefs, vocabulary words, homework, messages and everything else) and cancels any subscription straight away. It cannot be undone.",
};
// The order matters. Deleting the parent only unlinks the children, so their accounts have to be
// deleted first through kParent16's flow if they should go too.
constexpr const char *const kParent17[] = {
    "Your account and your data are permanently deleted, and any plans you pay for your children end.",
    "Your children's own accounts are not deleted: they are simply unlinked from you. If you want their accounts removed too, delete them first from \"Delete a child's account\".",
};
// Visibility follows links made with the child's code. kTeacherSchool21 gives the same rules from
// the teacher's side.
constexpr const char *const kParent18[] = {
    "Only the people connected to your child can see their details:",
    "• Teachers see your child only after adding them to a class with the child's code, and schools only after adding them as a member.",
    "• Only linked parents can read your child's conversations.",
    "• Nobody else can find your child without the unique code, so share it only with people you trust.",
    "You can delete your child's account and all of its data at any time. The parent terms and privacy policy explain how data is handled.",
};
// The parent earns 10% of the gross price each month. For example, a referred family on Gold at $6
// a month earns $0.60 a month for as long as it stays subscribed.
constexpr const char *const kParent19[] = {
    "Yes. Tap \"Become an agent\" on your home screen. Agent access is added to your existing parent account, with no separate sign-up.",
    "After signing the referral agreement you'll have a personal code to share. You earn 10% of the gross subscription price every month for as long as a family you referred stays subscribed.",
};

// Nineteen entries, each numbered inside its string and in the same order as the array.
constexpr FaqEntry kParent[] = {
    {.question = "1. How do I add my child to my account?", .lines = kParent1},
    {.question = "2. Where does my child find their unique code?", .lines = kParent2},
    {.question = "3. What does each plan unlock, and what does it cost?", .lines = kParent3},
    {.question = "4. What is the Family Plan?", .lines = kParent4},
    {.question = "5. How do I pay, and when will my child's new plan show?", .lines = kParent5},
    {.question = "6. How do I cancel a subscription?", .lines = kParent6},
    {.question = "7. Can I see my child's homework?", .lines = kParent7},
    {.question = "8. Can I read my child's messages?", .lines = kParent8},
    {.question = "9. How do I contact my child's teacher?", .lines = kParent9},
    {.question = "10. How do I reward my child with XP?", .lines = kParent10},
    {.question = "11. What can my child do with XP?", .lines = kParent11},
    {.question = "12. How do I add vocabulary words for my child?", .lines = kParent12},
    {.question = "13. Who is Nilo, and is it suitable for my child?", .lines = kParent13},
    {.question = "14. How can I see what my child sees in the app?", .lines = kParent14},
    {.question = "15. What is personal coaching?", .lines = kParent15},
    {.question = "16. How do I delete my child's account?", .lines = kParent16},
    {.question = "17. What happens if I delete my own account?", .lines = kParent17},
    {.question = "18. Who can see my child's information?", .lines = kParent18},
    {.question = "19. Can I earn by recommending the app to other families?", .lines = kParent19},
};

// Agents are described as independent partners, not employees. kAgent19 and kAgent20 rely on this
// same status.
constexpr const char *const kAgent1[] = {
    "An agent is an independent referral partner. You introduce the app to parents, teachers and schools, and the people who sign up with your agent code are credited to you.",
    "You earn commission on the paid subscriptions they take out, for as long as they stay subscribed. You are not an employee of the company or of any school.",
};
// Only Silver, Gold and Platinum count as a Subscription, so Bronze earns no commission. At 10%, a
// Silver plan at $3 a month earns $0.30 each month.
constexpr const char *const kAgent2[] = {
    "You earn 10% of the gross subscription price, every month, for as long as a subscriber you referred stays subscribed, renewals included.",
    "Under the referral agreement, a Subscription means a paid Silver, Gold or Platinum plan. Section 6 of the agreement, Commission Terms, sets out the full details.",
};
// A code can only be entered at sign-up, and a code that matches no agent is silently ignored.
// That is why this answer stresses sharing and spelling the code correctly before people register.
constexpr const char *const kAgent3[] = {
    "When someone creates an account, they type your code into \"Agent code (optional)\" on the sign-up form. Their account is then linked to you, and their paid subscriptions count towards your commission.",
    "The code is entered once, at sign-up, so share it before people register. A code that doesn't match any agent is ignored, so check the spelling on your cards and posters.",
};
// Only Platinum agents can customise the code, which kAgent9 repeats. Earlier referrals stay
// credited to the agent after the code changes.
constexpr const char *const kAgent4[] = {
    "Your code is shown in Settings under \"Manage account\", in \"Your agent code\".",
    "Platinum agents can customise it there, using letters and numbers only, and the new code must not already be taken. People who signed up with your old code stay credited to you; just make sure new materials show the new one.",
};
// Commission needs a signed agreement. kAgent11 makes payout depend on this as well as on
// kAgent6's payout and tax details.
constexpr const char *const kAgent5[] = {
    "The agreement sets out your role, your duties, the commission terms, data protection, anti-bribery rules and how the partnership can end. It is required before you can earn commission.",
    "Open Settings and choose \"Sign referral agreement\". You'll enter your details, read the six steps covering all 18 sections, tick each step, and sign by typing your full legal name. You can view or download the signed PDF afterwards, and re-sign at any time.",
};
// The three bullets are the fields of "Payout & tax details". Commission is processed only once
// they are saved, as kAgent11 also says.
constexpr const char *const kAgent6[] = {
    "Open Settings, choose \"Manage account\" and fill in \"Payout & tax details\":",
    "• Bank account number",
    "• Routing / ACH / SWIFT details",
    "• Tax number",
    "We need these on file before your commission can be processed and paid out. Keep them up to date if your bank details change.",
};
// The citizenship choice picks the form: 1099-NEC for US citizens and W-8BEN for everyone else.
// The completed form can be sent back as a PDF, JPG or PNG file.
constexpr const char *const kAgent7[] = {
    "It depends on your citizenship:",
    "• US citizens: IRS form 1099-NEC",
    "• Everyone else: IRS form W-8BEN",
    "In \"Manage account\", choose \"US citizen\" or \"Not a US citizen\", download the form, fill it in, then tap \"Attach & send completed form\" to send it back as a PDF, JPG or PNG file. An \"On file\" label appears once we've reviewed it.",
};
// Sign-up has two ordered steps: first the payout and tax details, then the Platinum subscription.
// Until both are done the app returns the agent to the next step, and agents already on Platinum
// are never held back.
constexpr const char *const kAgent8[] = {
    "New agents finish signing up in two steps. First, save your payout and tax details in \"Manage account\". Then subscribe to Platinum on the Upgrade plan screen to open the rest of the Agent portal.",
    "Until both steps are done the app brings you back to the next step. Agents on Platinum are never held back.",
};
// Platinum is priced as in kTeacherSchool1 and kParent3. For agents it also unlocks the
// leaderboard (kAgent12) and code customisation (kAgent4).
constexpr const char *const kAgent9[] = {
    "Platinum costs $13 a month or $130 a year. It unlocks the leaderboard and lets you customise your agent code.",
    "It also completes the sign-up of new agents, opening the full Agent portal.",
};
// Entries are grouped by month, newest first, with each month's total at the top of its group. The
// tree icon marks the sub-agent bonuses described in kAgent13.
constexpr const char *const kAgent10[] = {
    "Tap \"Commission ledger\" on your home screen. Entries are grouped by month, newest first, with each month's total commission at the top of its group.",
    "Each entry shows the subscriber's name, the gross amount of their subscription and your commission. A branching-tree icon marks a sub-agent bonus. Pull the list down to refresh it.",
};
// There are two states: Pending until payment, then Paid.
constexpr const char *const kAgent11[] = {
    "\"Pending\" is commission you've earned that hasn't been paid out yet. It changes to \"Paid\" once the payment has been made.",
    "Payouts need a signed referral agreement and your payout and tax details on file, so complete those early to avoid delays.",
};
// Ranking counts sales in the current calendar month only, so it resets each month. For example,
// two agents with 7 sales each show the same rank.
constexpr const char *const kAgent12[] = {
    "The leaderboard, available on Platinum, ranks agents by their sales in the current calendar month. Agents with the same number of sales share a rank.",
    "Your own entry is highlighted and marked \"(You)\". A new month brings a fresh start for everyone.",
};
// A sub-agent is someone who signs up as an agent using this agent's code. Their bonuses show in
// the ledger as "Sub-agent bonus", with the gross amount the bonus is based on.
constexpr const char *const kAgent13[] = {
    "When someone signs up as an agent using your code, they become your sub-agent. You may then earn bonus commission on their sales, which appears in your ledger as \"Sub-agent bonus\" with the gross amount it's based on.",
    "The referral agreement sets out how sub-agent bonuses work. Help your sub-agents sell ethically: their conduct reflects on you.",
};
// There are two makers, and the poster maker has four designs. Both save a PNG picture.
constexpr const char *const kAgent14[] = {
    "Tap \"Extra resources\" on your home screen and choose \"Business card maker\" or \"Poster maker\" (there are four poster designs to pick from).",
    "Fill in your name, code, cell number and email; the preview updates as you type. Tap \"Save (.png)\" to save the picture to your computer, ready to print or share. Always ask permission before putting posters up.",
};
// The four demo portals match the four non-agent audiences: Student, Parent, Teacher and School.
constexpr const char *const kAgent15[] = {
    "Tap \"Demo portals\" on your home screen and choose Student, Parent, Teacher or School. Each opens a preview of that portal to walk through together.",
    "Plan your demo around the person's needs and let them try it themselves. A focused ten-minute demo works better than a tour of every feature.",
};
// Agent accounts have no messaging, unlike teachers on Platinum in kTeacherSchool10.
constexpr const char *const kAgent16[] = {
    "No. Messaging isn't available for agent accounts.",
    "Use your own phone or email, only with people who have agreed to hear from you, and stop contacting anyone who asks you to.",
};
// The agent's version of kTeacherSchool20 and kParent19. Separate tiles switch between the Agent
// portal and the original portal.
constexpr const char *const kAgent17[] = {
    "Yes. Tap \"Become an agent\" on your home screen. Agent access is added to your existing account, so there's no need to sign up again or use a different email.",
    "After signing the agreement, the \"Agent portal\" tile on your home screen takes you to the Agent portal, and \"Back to my Teacher portal\" (or Parent portal) brings you back.",
};
// The same 10% School Agency that kTeacherSchool19 explains to schools, seen here from the agent's
// side.
constexpr const char *const kAgent18[] = {
    "Yes. A school can activate its own School Agency from the school home. Its unique code becomes its referral code, and it earns 10% of gross revenue on every subscriber referred with that code.",
    "If you work with a school, explain the option honestly. It's a good fit for schools that want to recommend the app to their families.",
};
// The lead-in supplies the "never", so each of the six bullets names a forbidden act in plain verb
// form.
constexpr const char *const kAgent19[] = {
    "Your referral agreement and good sense both rule these out:",
    "• Promise better grades or results",
    "• Pressure anyone to decide on the spot, or ignore a \"no\"",
    "• Collect children's personal details, or sign anyone up on their behalf",
    "• Offer gifts, money or favours to school staff in exchange for a decision",
    "• Present yourself as an employee of the company or of a school",
    "• Post photos of children without their parents' written permission",
    "These rules protect families, schools and your own reputation, and breaking them can end your agreement.",
};
// Tax responsibility follows from the contractor status in kAgent1. The form from kAgent7 is used
// for reporting.
constexpr const char *const kAgent20[] = {
    "Yes. You work as an independent contractor, not as an employee, so you are responsible for declaring your commission and paying any tax due where you live.",
    "The tax form you send us is used for reporting. If you're unsure what applies to you, speak to a tax adviser.",
};
// Account deletion is permanent. How commission already earned is handled is left to the
// agreement's termination section.
constexpr const char *const kAgent21[] = {
    "Open Settings for FAQs, \"Replay tutorial\" and the Suggestions box, where you can send us questions and ideas. The \"Daily tips\" tile on your home screen has a new tip for every day of the year.",
    "To close your account, choose \"Delete account\" in Settings. This permanently deletes your account and its data and cannot be undone; the termination section of your referral agreement explains how commission already earned is handled.",
};

// Twenty-one entries. Question 17 is asked from a teacher's or parent's point of view, which
// matches kTeacherSchool20 and kParent19.
constexpr FaqEntry kAgent[] = {
    {.question = "1. What does a Vey agent do?", .lines = kAgent1},
    {.question = "2. How much commission do I earn?", .lines = kAgent2},
    {.question = "3. How do people sign up under my code?", .lines = kAgent3},
    {.question = "4. Where do I find my agent code, and can I change it?", .lines = kAgent4},
    {.question = "5. Why do I have to sign the referral agreement?", .lines = kAgent5},
    {.question = "6. What payout details do I need to give?", .lines = kAgent6},
    {.question = "7. Which tax form do I need?", .lines = kAgent7},
    {.question = "8. Why does the app keep taking me to Manage account or the Upgrade plan screen?", .lines = kAgent8},
    {.question = "9. What does Platinum give an agent?", .lines = kAgent9},
    {.question = "10. How do I read my commission ledger?", .lines = kAgent10},
    {.question = "11. What do \"Pending\" and \"Paid\" mean?", .lines = kAgent11},
    {.question = "12. How does the leaderboard work?", .lines = kAgent12},
    {.question = "13. What is a sub-agent bonus?", .lines = kAgent13},
    {.question = "14. How do I make business cards and posters?", .lines = kAgent14},
    {.question = "15. How do I show the app to a family or a school?", .lines = kAgent15},
    {.question = "16. Can I message families and schools from the app?", .lines = kAgent16},
    {.question = "17. I'm a teacher or a parent. Can I be an agent with the same account?", .lines = kAgent17},
    {.question = "18. Can a school become an agent?", .lines = kAgent18},
    {.question = "19. What should an agent never do?", .lines = kAgent19},
    {.question = "20. Am I responsible for my own taxes?", .lines = kAgent20},
    {.question = "21. Where can I get help, or close my agent account?", .lines = kAgent21},
};

} // namespace

// constinit makes the build fail unless this object is constant-initialized, which is why every
// table above is constexpr. It also means the object needs no dynamic initialization, so code
// running during other files' static initialization can read it without depending on
// initialization order. Each field takes one whole audience list, and the list's length comes from
// its array.
constinit const FaqLanguage kEnglish{
    .student = kStudent,
    .teacherSchool = kTeacherSchool,
    .parent = kParent,
    .agent = kAgent,
};

} // namespace lumivra::faqs_content
