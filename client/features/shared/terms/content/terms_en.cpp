/*
 * Holds the English text of four role-specific terms documents (student, teacher, parent and
 * school) as compile-time constant tables, and exposes them through a single accessor. Each
 * document is an array of TermsSection rows. Each row points at a title and at the paragraph and
 * bullet string arrays defined just before it. The four arrays are gathered into one
 * RoleTermsContent object, and roleTerms() returns a reference to it. All of it is constexpr data
 * with static storage that never changes, so callers need no setup or call order and can keep the
 * reference for the whole run.
 */
#include "features/shared/terms/content/TermsSection.h"

namespace lumivra::content_en {

namespace {

// The same naming pattern is used for every document. The digit is the row's position in the
// owning section array, so kStudent0P feeds kStudent[0]. P marks paragraph strings and B marks
// bullet strings. Each braced entry is one paragraph. The compiler joins adjacent string literals,
// so each piece that continues onto the next literal must end in a space: "If " and "you are"
// become "If you are", while dropping the space would give "Ifyou". Array sizes are deduced from
// the initializers, so adding or removing a string needs no count change anywhere.
constexpr const char *kStudent0P[] = {
    "Welcome to Vey! These terms explain the rules for using the Lumivra (Vey) learning app as a student. If "
    "you are under 18, please read them together with your parent or guardian and make sure they agree before "
    "you create or use your account.",
    "When we say \"Vey\", \"we\" or \"us\", we mean the publisher of the Lumivra (Vey) app. When we say \"you\", we "
    "mean the student using the app.",
};
// Two paragraphs for kStudent[1]. That row takes no bullet list.
constexpr const char *kStudent1P[] = {
    "Vey teaches students how to learn. It has short lessons on learning strategies and on the beliefs you "
    "hold about yourself, a phonics programme, a reading course, self-assessments, a Vocab Builder, a Beliefs "
    "Journal, a Homework Diary and Nilo, an AI study assistant. Your teachers and parents can use their own "
    "portals to set homework, follow your progress and reward you with XP.",
    "Vey helps you learn, but it does not replace your school, your teachers or professional advice.",
};
// This single lead-in paragraph ends in a colon. It only reads correctly because kStudent[2] pairs
// it with kStudent2B as its bullets, so the two arrays must stay in the same row.
constexpr const char *kStudent2P[] = {
    "To keep younger learners safe, these age rules apply:",
};
// Four bullets for kStudent[2], each a complete sentence. By contrast, the items in kStudent4B
// finish a sentence that the lead-in starts.
constexpr const char *kStudent2B[] = {
    "You may hold your own account from the age of 13.",
    "If you are between 13 and 17, you need the permission of a parent or legal guardian to create and use "
    "your account.",
    "If you are under 13, your account must be created and managed by your parent or guardian or by your "
    "school, who give consent for you.",
    "Vey is for learning only. You may not use it for any commercial, harmful or unlawful purpose.",
};
// Four paragraphs for kStudent[3]. The line breaks between the split literals add no newline
// characters, so each entry reaches the caller as one unbroken paragraph string.
constexpr const char *kStudent3P[] = {
    "Keep your password secret and don't let anyone else use your account. If you think someone else knows "
    "your password, change it in Settings and tell a parent or teacher.",
    "We collect only what we need to run Vey for you: your name, e-mail address, the language you choose, your "
    "plan, your XP, your lesson and assessment results, the entries you write in your journals and diary, your "
    "homework submissions and your messages. We use this information to provide the app, to show your progress "
    "to the teachers, parents and school linked to your account, and to keep the service safe. We never sell "
    "your personal information and we do not show you advertising.",
    "Your linked parent or guardian can see your homework, your vocabulary and, read-only, the messages you "
    "are sent. Your teachers can see the work you submit to their classes.",
    "You, or your parent or guardian, can delete your account at any time from Settings. Deleting it "
    "permanently removes your data and cannot be undone. Our privacy practices follow the Protection of "
    "Personal Information Act (POPIA) in South Africa and the Children's Online Privacy Protection Act (COPPA) "
    "and related laws in the United States.",
};
// Lead-in for kStudent4B that ends in "will not:". Each bullet that follows must read as the end
// of this sentence.
constexpr const char *kStudent4P[] = {
    "Be kind, honest and respectful on Vey. When you use the app you agree that you will not:",
};
// Six bullet clauses that complete the kStudent4P lead-in. All but the last end with a semicolon,
// and the last ends with a full stop. Appending an item therefore means moving that full stop to
// the new last entry.
constexpr const char *kStudent4B[] = {
    "bully, threaten, insult or embarrass anyone, or send messages that are rude, hateful or inappropriate;",
    "share personal details such as your home address or phone number with people you don't know;",
    "pretend to be someone else or use another person's account;",
    "copy, sell or share Vey's lessons, videos or other content outside the app;",
    "try to break, hack or overload the app, or get around the plan that unlocks a feature;",
    "hand in work made by Nilo or by someone else as if it were entirely your own when your teacher has not "
    "allowed it.",
};
// Two paragraphs for kStudent[5]. That row has no bullets.
constexpr const char *kStudent5P[] = {
    "Some features of Vey need a paid plan (Bronze, Silver, Gold or Platinum). Only a parent, guardian or "
    "another adult with permission to pay may buy a plan for you. Plans renew automatically every month or "
    "every year until they are cancelled, and payments are handled by our payment provider, Stripe; we never "
    "see or store full card numbers.",
    "Cancelling stops future payments; your plan stays active until the end of the period already paid for. We "
    "do not give refunds for part of a period unless the law requires it. Prices are shown in US dollars "
    "before you pay.",
};
// Two paragraphs for kStudent[6]. That row has no bullets.
constexpr const char *kStudent6P[] = {
    "Nilo is an artificial-intelligence assistant that helps with homework, revision, phonics and school "
    "subjects. What you type or photograph for Nilo is sent to an AI service provider to produce an answer and "
    "is not used by us to advertise to you.",
    "Nilo can make mistakes. Always check important answers with your teacher or your textbook, and never "
    "share private details such as passwords, addresses or phone numbers with Nilo.",
};
// Two paragraphs for kStudent[7]. That row has no bullets.
constexpr const char *kStudent7P[] = {
    "On plans that include messaging you can talk with your teachers, your parents and other people linked to "
    "you in the app. Messages are not private from your linked parent or guardian, who can read the messages "
    "you are sent.",
    "If anything on Vey makes you feel unsafe or uncomfortable, stop, tell a parent, teacher or another "
    "trusted adult, and let us know through the Suggestions box in Settings. We may remove content and suspend "
    "accounts that break these rules.",
};
// Two paragraphs for kStudent[8]. That row has no bullets.
constexpr const char *kStudent8P[] = {
    "We may update Vey and these terms from time to time. If we make an important change, we will tell you in "
    "the app, and continuing to use Vey means you accept the updated terms.",
    "We may suspend or close an account that breaks these terms or puts other users at risk. You may stop "
    "using Vey and delete your account at any time.",
};
// The one paragraph of the closing row, kStudent[9].
constexpr const char *kStudent9P[] = {
    "By creating or using a student account, you confirm that you have read and understood these Student Terms "
    "of Use and our privacy practices described above, and that, if you are under 18, your parent or guardian "
    "has read them with you and agrees to them.",
};
// Student document with ten rows. Designated initializers must follow the member declaration order
// of TermsSection, so every row keeps title, paragraphs, bullets in that order. A `.bullets = {}`
// entry leaves that row's bullet list empty. Heading numbers live in the title text and are not
// derived from the index. Row 0 is the unnumbered preamble, so kStudent[n] carries heading n, for
// example kStudent[9] is "9. Your Acknowledgement".
constexpr TermsSection kStudent[] = {
    {.title = "Student Terms of Use", .paragraphs = kStudent0P, .bullets = {}},
    {.title = "1. About Vey", .paragraphs = kStudent1P, .bullets = {}},
    {.title = "2. Who Can Use Vey", .paragraphs = kStudent2P, .bullets = kStudent2B},
    {.title = "3. Your Account & Privacy", .paragraphs = kStudent3P, .bullets = {}},
    {.title = "4. Using the Platform", .paragraphs = kStudent4P, .bullets = kStudent4B},
    {.title = "5. Billing (for students)", .paragraphs = kStudent5P, .bullets = {}},
    {.title = "6. Nilo, Our AI Study Assistant", .paragraphs = kStudent6P, .bullets = {}},
    {.title = "7. Messages and Safety", .paragraphs = kStudent7P, .bullets = {}},
    {.title = "8. Changes and Ending Your Account", .paragraphs = kStudent8P, .bullets = {}},
    {.title = "9. Your Acknowledgement", .paragraphs = kStudent9P, .bullets = {}},
};

// Preamble paragraphs for kTeacher[0]. The \" escapes put literal double-quote characters inside
// the text without ending the literal.
constexpr const char *kTeacher0P[] = {
    "This Acceptable Use Policy sets out how teachers may use the Lumivra (Vey) app (\"Vey\"). By creating a "
    "teacher account you agree to follow it, together with the policies of your school and the law of the "
    "place where you teach.",
    "In this policy \"we\" means the publisher of Vey and \"you\" means the teacher holding the account.",
};
// The one paragraph of kTeacher[1]. That row has no bullets.
constexpr const char *kTeacher1P[] = {
    "Vey gives teachers tools to keep classes, set and review homework with attachments, assign vocabulary, "
    "award XP and, on the Platinum plan, message students and parents. This policy exists to protect students, "
    "parents, teachers and schools, and to keep the platform a safe place to learn.",
};
// Short lead-in paired with kTeacher2B in row 2.
constexpr const char *kTeacher2P[] = {
    "Use your teacher account only for legitimate teaching purposes and behave on Vey as you would in your "
    "classroom.",
};
// Four full-sentence bullets for kTeacher[2].
constexpr const char *kTeacher2B[] = {
    "Create classes and add students only when you teach them or have your school's authority to do so.",
    "Set homework, feedback and XP awards that are fair, age-appropriate and related to learning.",
    "Keep your tone professional and respectful in everything you write.",
    "Do not use Vey to advertise, sell or promote products or services to students or parents.",
};
// A one-sentence paragraph that kTeacher[3] shows with the kTeacher3B bullets.
constexpr const char *kTeacher3P[] = {
    "You are responsible for everything done through your account.",
};
// Three full-sentence bullets for kTeacher[3].
constexpr const char *kTeacher3B[] = {
    "Use a strong password, keep it private and do not share your account with colleagues or students.",
    "Sign out on shared computers.",
    "Change your password at once, and tell us and your school, if you believe your account has been accessed "
    "by someone else.",
};
// Paragraph paired with kTeacher4B in row 4.
constexpr const char *kTeacher4P[] = {
    "Through Vey you may see personal information about children, such as names, personal codes, homework, "
    "marks and messages. You must treat it as confidential.",
};
// Five bullets for kTeacher[4]. A bullet split across literals still counts as a single entry, so
// this array has five elements even though its source lines outnumber them.
constexpr const char *kTeacher4B[] = {
    "Use student information only to teach and support the students concerned.",
    "Do not copy, download, export or share student information outside Vey, except as your school's policies "
    "and the law allow.",
    "Add a student to a class only with their correct personal code, and remove students who leave your class.",
    "Follow the data protection laws that apply to you, including the Protection of Personal Information Act "
    "(POPIA) in South Africa and, in the United States, FERPA and COPPA, as well as your school's privacy "
    "policies.",
    "Report any data you believe was exposed by mistake to your school and to us without delay.",
};
// Paragraph for kTeacher[5], the first of the two rows that together form heading 5.
constexpr const char *kTeacher5P[] = {
    "Messaging on Vey lets you communicate with the students, parents and colleagues linked to you. All "
    "communication must be professional, relevant to school and appropriate for the age of the student.",
};
// Three bullets for kTeacher[5].
constexpr const char *kTeacher5B[] = {
    "Communicate with students only about learning and school matters.",
    "Never ask a student to move a conversation to a private channel, social media or a personal phone number.",
    "Remember that a student's linked parent or guardian can read the messages the student is sent.",
};
// Paragraph for kTeacher[6], the "(continued)" row. A row holds only one paragraph array and one
// bullet array, so the extra paragraph and bullet list under heading 5 need a row of their own.
constexpr const char *kTeacher6P[] = {
    "Messages are kept so that conversations can be reviewed if a concern is raised. Do not send anything you "
    "would not be comfortable for a parent, your principal or us to read.",
};
// Three bullets for the continuation row kTeacher[6].
constexpr const char *kTeacher6B[] = {
    "Do not send messages late at night or outside reasonable hours unless your school expects it.",
    "Do not share personal information about one student or family with another.",
    "Handle disagreements with parents calmly and, where needed, involve your school.",
};
// Paragraph paired with kTeacher7B in row 7.
constexpr const char *kTeacher7P[] = {
    "You are responsible for the homework, attachments, feedback and other content you upload or write.",
};
// Four full-sentence bullets for kTeacher[7].
constexpr const char *kTeacher7B[] = {
    "Upload only material that you have the right to share and that is suitable for your students.",
    "Do not upload anything that is violent, sexual, hateful, discriminatory, defamatory or unlawful.",
    "Do not upload files that contain malware or personal information that students do not need.",
    "Respect the copyright in Vey's own lessons, videos and materials; they may be used inside the app but not "
    "copied or resold.",
};
// Two paragraphs for kTeacher[8]. That row has no bullets.
constexpr const char *kTeacher8P[] = {
    "Child safety comes first. If you see or receive anything on Vey that suggests a child may be at risk of "
    "harm, follow your school's safeguarding procedure and the reporting duties of your country at once, and "
    "let us know through the Suggestions box or our support contacts so that we can act on the platform.",
    "Also report bullying, inappropriate messages, impersonation or misuse of the platform. We may review the "
    "relevant content and suspend accounts while we investigate.",
};
// A bare lead-in ending in a colon. It depends entirely on kTeacher9B sharing row 9.
constexpr const char *kTeacher9P[] = {
    "You may not:",
};
// Five bullet clauses that complete "You may not:". All end with a semicolon except the last,
// which ends with a full stop.
constexpr const char *kTeacher9B[] = {
    "use Vey to contact students for any purpose unrelated to their education;",
    "create accounts for others without their or their parents' consent;",
    "try to access data, accounts or features you are not entitled to, or get around the tier gate;",
    "copy, scrape, reverse engineer or overload the app or its backend;",
    "use the AI assistant to produce content that breaks this policy.",
};
// The one paragraph of kTeacher[10].
constexpr const char *kTeacher10P[] = {
    "Teacher accounts are free; the Platinum plan adds messaging and costs the price shown in the app (in US "
    "dollars) per month or per year. Plans renew automatically until cancelled, payments are handled by "
    "Stripe, cancelling stops future billing, and no partial refunds are given for the rest of a period unless "
    "the law requires it.",
};
// The one paragraph of kTeacher[11].
constexpr const char *kTeacher11P[] = {
    "We may suspend or close a teacher account that breaks this policy, and we may inform the school "
    "concerned. You may delete your account at any time from Settings; this removes your classes, homework and "
    "messages and cannot be undone.",
};
// The one paragraph of the closing row, kTeacher[12].
constexpr const char *kTeacher12P[] = {
    "By creating a teacher account you confirm that you have read, understood and will follow this Acceptable "
    "Use Policy, and that you will protect the privacy and safety of your students.",
};
// Teacher document with thirteen rows. Two rows carry heading 5: index 5 and the "(continued)" row
// at index 6. From index 7 onward the printed number is therefore one less than the index, for
// example kTeacher[7] is "6. Content Conduct" and kTeacher[12] is "11. Acknowledgement". The title
// of row 0 contains a non-ASCII dash, so its bytes depend on the encoding of this source file.
constexpr TermsSection kTeacher[] = {
    {.title = "Teacher Acceptable Use Policy (AUP) — Lumivra", .paragraphs = kTeacher0P, .bullets = {}},
    {.title = "1. Purpose", .paragraphs = kTeacher1P, .bullets = {}},
    {.title = "2. Professional Use", .paragraphs = kTeacher2P, .bullets = kTeacher2B},
    {.title = "3. Account Security", .paragraphs = kTeacher3P, .bullets = kTeacher3B},
    {.title = "4. Handling Student Data", .paragraphs = kTeacher4P, .bullets = kTeacher4B},
    {.title = "5. Communication", .paragraphs = kTeacher5P, .bullets = kTeacher5B},
    {.title = "5. Communication (continued)", .paragraphs = kTeacher6P, .bullets = kTeacher6B},
    {.title = "6. Content Conduct", .paragraphs = kTeacher7P, .bullets = kTeacher7B},
    {.title = "7. Safety & Reporting", .paragraphs = kTeacher8P, .bullets = {}},
    {.title = "8. Restrictions", .paragraphs = kTeacher9P, .bullets = kTeacher9B},
    {.title = "9. Subscription & Billing", .paragraphs = kTeacher10P, .bullets = {}},
    {.title = "10. Suspension & Termination", .paragraphs = kTeacher11P, .bullets = {}},
    {.title = "11. Acknowledgement", .paragraphs = kTeacher12P, .bullets = {}},
};

// The first entry is the effective-date line. It is carried as an ordinary paragraph because each
// row sets only title, paragraphs and bullets.
constexpr const char *kParent0P[] = {
    "Effective Date: January 19, 2026",
    "These terms apply to parents and legal guardians who use the Lumivra (Vey) app (\"Vey\") to create or link "
    "accounts for their children, follow their learning and buy plans for them. \"We\" and \"us\" mean the "
    "publisher of Vey; \"you\" means the parent or guardian holding the account. Please read them carefully "
    "before you continue.",
};
// The one paragraph of kParent[1].
constexpr const char *kParent1P[] = {
    "Vey is a learning app that teaches school students how to learn, with lessons on learning strategies and "
    "beliefs, phonics, reading, self-assessments, a Vocab Builder, a Beliefs Journal, a Homework Diary and "
    "Nilo, an AI study assistant. Your parent portal lets you add or link your children, see their homework "
    "and vocabulary, award them XP, read the messages they are sent and manage their plans. Vey supports your "
    "child's schooling; it does not replace their school or professional advice.",
};
// Lead-in ending in a colon, paired with kParent2B in row 2.
constexpr const char *kParent2P[] = {
    "To hold a parent account you confirm that:",
};
// Two bullet clauses that complete the lead-in. The first ends in "; and" and the second ends with
// a full stop, so a new item belongs before the last one.
constexpr const char *kParent2B[] = {
    "you are 18 years of age or older; and",
    "you are the parent or legal guardian of every child you register or link, or you have their legal "
    "guardian's authority to act for them.",
};
// Paragraph shown with the kParent3B bullets in row 3.
constexpr const char *kParent3P[] = {
    "You can buy an individual plan for one child on any paid tier, or a Family Plan that puts two to five of "
    "your children on Platinum for one price. Prices are shown in US dollars before you pay, and payment is "
    "handled by our payment provider, Stripe; we never see or store your full card number.",
};
// Four full-sentence bullets for kParent[3].
constexpr const char *kParent3B[] = {
    "Plans are billed monthly or annually, as you choose at checkout, and renew automatically at the end of "
    "each period until cancelled.",
    "You can cancel at any time; cancelling stops all future billing, and the plan stays active until the end "
    "of the period already paid for.",
    "We do not give partial refunds for the unused part of a period, except where the law of your country "
    "requires it.",
    "If a payment fails or a plan ends, your child's account returns to the free tier.",
};
// Three paragraphs for the unnumbered "Privacy Policy" row, kParent[4].
constexpr const char *kParent4P[] = {
    "By creating an account for a child, or linking to one, you give your consent, as the child's parent or "
    "guardian, to our collecting and using their personal information as described here. This is the consent "
    "required by the Protection of Personal Information Act (POPIA) in South Africa and by the Children's "
    "Online Privacy Protection Act (COPPA) in the United States.",
    "We collect the information needed to run Vey: names, e-mail addresses, chosen language, plan and billing "
    "status, XP, lesson and assessment results, journal, vocabulary and homework entries, uploaded files and "
    "messages. We use it only to provide, secure and improve the service. We do not sell personal information, "
    "we do not show advertising to children, and we share information only with the service providers who run "
    "Vey for us (hosting, payments, e-mail and the AI model behind Nilo), under confidentiality and data "
    "protection obligations, or where the law requires it.",
    "You may review your child's information through your portal, ask us to correct it, and delete your "
    "child's account at any time from your portal; deletion is permanent.",
};
// The one paragraph of kParent[5].
constexpr const char *kParent5P[] = {
    "Your child's information is visible to you, to the teachers of the classes your child joins and, where "
    "your child's school uses Vey, to that school. Questions and photos that your child sends to Nilo are "
    "passed to an AI service provider to produce answers and are not used by us for advertising. We use "
    "aggregated, anonymous figures, such as how many lessons are completed, to improve Vey. We keep "
    "information only while the account exists, or as long as the law requires, and protect it with reasonable "
    "technical and organisational safeguards.",
};
// The one paragraph of the closing row, kParent[6].
constexpr const char *kParent6P[] = {
    "By creating a parent account you confirm that you have read and agree to these Parent Terms and "
    "Conditions and the Privacy Policy above, that you meet the eligibility requirements, and that you give "
    "the consent described above for each child you register or link.",
};
// Parent document with seven rows. Three titles carry no number: row 0's heading, "Privacy Policy"
// and "Acknowledgment". As a result kParent[4] is unnumbered while kParent[5] shows "4. Data
// Usage". Index and heading number match only for rows 1 to 3.
constexpr TermsSection kParent[] = {
    {.title = "Lumivra (Vey) — Parent Terms and Conditions", .paragraphs = kParent0P, .bullets = {}},
    {.title = "1. About Vey", .paragraphs = kParent1P, .bullets = {}},
    {.title = "2. Eligibility", .paragraphs = kParent2P, .bullets = kParent2B},
    {.title = "3. Billing", .paragraphs = kParent3P, .bullets = kParent3B},
    {.title = "Privacy Policy", .paragraphs = kParent4P, .bullets = {}},
    {.title = "4. Data Usage", .paragraphs = kParent5P, .bullets = {}},
    {.title = "Acknowledgment", .paragraphs = kParent6P, .bullets = {}},
};

// The first string is the "1. INTRODUCTION" heading, stored as paragraph text rather than as a
// title. The numbered titles in kSchool therefore start at "2." on index 1.
constexpr const char *kSchool0P[] = {
    "1. INTRODUCTION",
    "These terms govern a school's use of the Lumivra (Vey) app (\"Vey\") through a school account, including "
    "the seats it buys for its students. They form an agreement between the school and the publisher of Vey "
    "(\"we\", \"us\"). The person who accepts them confirms that they are authorised to bind the school.",
};
// Definitions are held only as bullets. kSchool[1] passes {} for its paragraphs, which is why
// there is no kSchool1P and the names go straight from kSchool0P to kSchool1B.
constexpr const char *kSchool1B[] = {
    "\"School\" means the educational institution that holds the school account.",
    "\"Member\" means a teacher, student or parent whom the School adds to or links with its account.",
    "\"Seat\" means the right of one student Member to use Vey under the School's subscription, priced at the "
    "Platinum tier rate.",
    "\"Student Data\" means any personal information about a student that is entered into or created in Vey.",
    "\"Subscription Period\" means the monthly or annual period for which the School has paid for Seats.",
};
// The one paragraph of kSchool[2].
constexpr const char *kSchool2P[] = {
    "A school account may be opened only by a registered school or other recognised educational institution, "
    "acting through an authorised staff member. The School decides which teachers, students and parents become "
    "Members, and each Member uses Vey under the terms for their own role. The School is responsible for "
    "keeping its own login details secure and for removing Members who leave the School.",
};
// Lead-in ending in a colon, paired with kSchool3B in row 3.
constexpr const char *kSchool3P[] = {
    "The School agrees to:",
};
// Five bullet clauses that complete "The School agrees to:". The fourth ends in "; and" and the
// fifth ends with a full stop, so appending an item means moving both.
constexpr const char *kSchool3B[] = {
    "add only people who are genuinely its teachers, students or their parents, using their correct personal "
    "codes;",
    "make sure its teachers follow the Teacher Acceptable Use Policy;",
    "use Vey in line with its own policies and with the education and data protection laws that apply to it;",
    "tell us promptly about any misuse, security incident or safeguarding concern it becomes aware of; and",
    "keep the number of students using Seats within the number of Seats it has bought.",
};
// The one paragraph of kSchool[4].
constexpr const char *kSchool4P[] = {
    "Before a student under 18 uses Vey through the School, the School must have obtained the consent of the "
    "student's parent or legal guardian where the law requires it, or must be entitled by law to give that "
    "consent on the parent's behalf for educational purposes. This includes consent under the Protection of "
    "Personal Information Act (POPIA) in South Africa and, in the United States, the consent or school "
    "authorisation permitted under COPPA and FERPA. The School must keep a record of such consents and show it "
    "to us on reasonable request.",
};
// Two paragraphs for kSchool[5]. That row has no bullets.
constexpr const char *kSchool5P[] = {
    "As between the School and us, the School controls the Student Data of its students and we process it on "
    "the School's behalf, only to provide Vey. We do not sell Student Data, use it for advertising or build "
    "marketing profiles of students. We share it only with the service providers who operate Vey for us "
    "(hosting, payments, e-mail and the AI model behind Nilo), under written confidentiality and data "
    "protection obligations.",
    "We protect Student Data with reasonable technical and organisational safeguards, tell the School without "
    "undue delay if we become aware of a breach affecting its students, and delete or return Student Data when "
    "the School's account is closed, unless the law requires us to keep it. Students, parents and the School "
    "can delete individual accounts from the app at any time.",
};
// The one paragraph of kSchool[6].
constexpr const char *kSchool6P[] = {
    "Seats are priced per student, per month or per year, at the rates shown in the app in US dollars before "
    "checkout. Payment is handled by Stripe, and the subscription renews automatically at the end of each "
    "Subscription Period until cancelled. The School may cancel at any time through Manage billing; "
    "cancellation stops future billing and Seats remain active until the end of the period already paid for. "
    "No partial refunds are given for unused Seats or unused parts of a period, except where the law requires "
    "it. Taxes are the School's responsibility unless included in the price shown.",
};
// The one paragraph of kSchool[7].
constexpr const char *kSchool7P[] = {
    "A School may choose to activate a school agency and refer families and other schools to Vey with its own "
    "referral code. Commission is paid only under, and subject to, the Vey Referral Agreement, which the "
    "School must accept before it earns any commission. The School must never use Student Data or its position "
    "of trust to pressure families into buying a plan.",
};
// The one paragraph of kSchool[8].
constexpr const char *kSchool8P[] = {
    "Vey, its lessons, videos, exercises, games and software belong to us and our licensors. We grant the "
    "School and its Members a limited, non-exclusive, non-transferable right to use them inside the app during "
    "the subscription. The School keeps the rights in the content its staff upload.",
};
// The one paragraph of kSchool[9].
constexpr const char *kSchool9P[] = {
    "These terms apply from the moment the School accepts them until its account is closed. Either party may "
    "end the subscription at the end of any Subscription Period. We may suspend or end the School's access if "
    "it seriously breaches these terms and does not put the breach right within 14 days of our notice, or at "
    "once where children's safety requires it.",
};
// The one paragraph of kSchool[10].
constexpr const char *kSchool10P[] = {
    "Vey is provided as an educational aid. To the extent the law allows, we are not liable for indirect or "
    "consequential loss, and our total liability to the School in any twelve months is limited to the fees the "
    "School paid us in that period. Nothing in these terms limits liability that cannot be limited by law.",
};
// The one paragraph of kSchool[11].
constexpr const char *kSchool11P[] = {
    "These terms are governed by the laws of the Republic of South Africa. A School in another country also "
    "keeps the protection of any mandatory law of its own country. The parties will first try to settle any "
    "dispute in good faith before going to court.",
};
// The one paragraph of the closing row, kSchool[12].
constexpr const char *kSchool12P[] = {
    "By creating a school account, the person signing up confirms that they have read these School "
    "Subscription Terms & Conditions, that they are authorised to accept them for the School, and that the "
    "School accepts them.",
};
// School document with thirteen rows. From index 1 onward the printed heading number is the index
// plus one, for example kSchool[1] is "2. Definitions" and kSchool[12] is "13. Acceptance". Row 1
// is the only row in any of the four documents whose paragraph list is empty.
constexpr TermsSection kSchool[] = {
    {.title = "Lumivra (Vey) — School Subscription Terms & Conditions", .paragraphs = kSchool0P, .bullets = {}},
    {.title = "2. Definitions", .paragraphs = {}, .bullets = kSchool1B},
    {.title = "3. Eligibility & Access", .paragraphs = kSchool2P, .bullets = {}},
    {.title = "4. Responsibilities of the School", .paragraphs = kSchool3P, .bullets = kSchool3B},
    {.title = "5. Parent/Guardian Consent", .paragraphs = kSchool4P, .bullets = {}},
    {.title = "6. Data Privacy & Child Protection", .paragraphs = kSchool5P, .bullets = {}},
    {.title = "7. Seats, Fees & Billing", .paragraphs = kSchool6P, .bullets = {}},
    {.title = "8. School Agency", .paragraphs = kSchool7P, .bullets = {}},
    {.title = "9. Intellectual Property", .paragraphs = kSchool8P, .bullets = {}},
    {.title = "10. Term, Cancellation & Termination", .paragraphs = kSchool9P, .bullets = {}},
    {.title = "11. Limitation of Liability", .paragraphs = kSchool10P, .bullets = {}},
    {.title = "12. Governing Law", .paragraphs = kSchool11P, .bullets = {}},
    {.title = "13. Acceptance", .paragraphs = kSchool12P, .bullets = {}},
};

// Binds each role to its section array. These designated initializers must follow the member
// declaration order of RoleTermsContent. Because the object is constexpr, it is built at compile
// time from arrays that all have static storage, so nothing it keeps from them can outlive them.
constexpr RoleTermsContent kRoleTerms = {
    .student = kStudent,
    .teacher = kTeacher,
    .parent = kParent,
    .school = kSchool,
};

} // namespace

// Returns the one shared kRoleTerms object as a const reference, so callers get read-only access.
// The object sits in an unnamed namespace, so this accessor is the only way other translation
// units can reach it. Every call yields the same object.
const RoleTermsContent &roleTerms()
{
    // No copy is made here. The reference binds straight to the static object, which lives until
    // program exit, so callers may store it.
    return kRoleTerms;
}

} // namespace lumivra::content_en
