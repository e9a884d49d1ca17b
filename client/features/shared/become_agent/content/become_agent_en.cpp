/*
 * Defines the English text of the become-an-agent page as compile-time constants and exposes it
 * through becomeAgent(). Plain string arrays and three-column table rows come first. The tables,
 * steps and benefit groups that point at them come next, and the single kContent object that
 * points at those comes last. An initializer can only name an array declared above it, which is
 * why the file runs in this order. Everything is constexpr inside an unnamed namespace, so other
 * files can reach only becomeAgent(), and the data is read-only.
 */
#include "features/shared/become_agent/content/BecomeAgentContent.h"

namespace lumivra::content_en {

namespace {

// These are the bullets for step 3 only. That step is the one whose .bullets names this array; the
// others pass {} and so have no bullet list. The length, five, comes from the initializer, so
// adding a channel needs no other edit.
constexpr const char *kSharingChannels[] = {
    "Parents at your school gate, sports club, church or community group",
    "Teachers and principals at schools you know",
    "WhatsApp groups and family chats — with people's permission",
    "Your social media pages, using the posters and business cards in Extra resources",
    "Parent evenings, school fairs and tutoring centres",
};

// Each row is a std::array of exactly three C strings, lined up with the three header cells of
// kCommissionTable; a row given fewer strings would get null pointers in its last cells. The third
// cell is 10% of the second, written by hand: $3 gives $0.30, $13 gives $1.30, and $130 a year
// gives $13.00. Nothing computes these figures, so a price change means editing both cells.
constexpr std::array<const char *, 3> kCommissionRows[] = {
    {"Silver (student)", "$3 / month", "$0.30 / month"},
    {"Gold (student)", "$6 / month", "$0.60 / month"},
    {"Platinum (student, teacher or agent)", "$13 / month", "$1.30 / month"},
    {"Platinum, paid yearly", "$130 / year", "$13.00 / year"},
    {"School seat", "$13 per seat / month", "$1.30 per seat / month"},
};
// The header cells follow the row column order: plan, price, commission. Step 4 is the only step
// whose .table points here.
constexpr BecomeAgentDataTableContent kCommissionTable = {
    .header = {"Plan", "Subscriber pays", "You earn (10%)"},
    .rows = kCommissionRows,
};

// Same three-column layout as the commission rows: the item needed before payout, what it consists
// of, and the screen where it is entered. Only step 5 points at it.
constexpr std::array<const char *, 3> kPayoutRows[] = {
    {"Signed Referral Agreement", "Read and sign it in the app", "Settings"},
    {"Bank details", "Account number and routing, ACH or SWIFT details", "Manage account"},
    {"Tax form", "IRS 1099-NEC (US citizens) or W-8BEN (everyone else)", "Manage account"},
};
constexpr BecomeAgentDataTableContent kPayoutTable = {
    .header = {"What we need", "Details", "Where in the app"},
    .rows = kPayoutRows,
};

// Steps are shown in array order, but .number is written out rather than taken from the index, so
// inserting or moving a step means renumbering the later ones by hand. Designated initializers
// must follow the struct's field order. Fields left out are value-initialized, which makes the
// pointers null; examples are .table on steps 1 to 3 and .closingLine on steps 1, 2, 6 and 7. Step
// 4's note follows from its table: 200 seats at $1.30 each is $260 a month.
constexpr BecomeAgentStepContent kSteps[] = {
    {.number = 1,
     .title = "Navigate the whole App",
     .body = "Get to know Vey from the inside before you recommend it. Open the demo portals and explore what students, "
             "parents, teachers and schools see: the lessons, phonics, reading, Nilo and the homework tools. Families trust "
             "agents who can answer their questions honestly.",
     .bullets = {}},
    {.number = 2,
     .title = "Child Regulations & Terms",
     .body = "Vey is used by children, so read the student, parent and school terms and the Referral Agreement carefully. "
             "Promote Vey only to parents, teachers and schools, never directly to children, and never collect a child's "
             "personal details. Be honest about prices and what each plan includes.",
     .bullets = {}},
    {.number = 3,
     .title = "Start Sharing Your Link",
     .body = "Once you have signed the agreement you get your own agent code. Share it with the download link so that every "
             "family or school that signs up with your code is linked to you. Good places to share it:",
     .bullets = kSharingChannels,
     .closingLine = "Always ask before adding people to groups or lists, and respect a \"no thank you\"."},
    {.number = 4,
     .title = "Earn 10% Every Month",
     .body = "You earn 10% of the gross subscription price of every Silver, Gold or Platinum subscriber who signed up with "
             "your code, every month, for as long as they stay subscribed — renewals included.",
     .bullets = {},
     .closingLine = nullptr,
     .table = &kCommissionTable,
     .footnote = "Amounts in US dollars. Free and Bronze plans, refunds and taxes do not earn commission.",
     .noteLead = "Example:",
     .noteText = "a school with 200 student seats on the monthly rate earns you $260 every month."},
    {.number = 5,
     .title = "Get Paid",
     .body = "Commission is added up month by month in your commission ledger and paid out after the end of each month, "
             "once these details are on file:",
     .bullets = {},
     .closingLine = nullptr,
     .table = &kPayoutTable},
    {.number = 6,
     .title = "Use Your Resources",
     .body = "Make a personalised business card or poster with your name, code and contact details in Extra resources, read "
             "the Vey Ambassador Daily tips, and use the demo portals to show a family or school around the app in "
             "minutes.",
     .bullets = {}},
    {.number = 7,
     .title = "Grow and Climb the Leaderboard",
     .body = "Keep helping families and schools, follow up kindly, and watch your sales grow. Platinum agents can see the "
             "leaderboard, track their rank against other agents and customise their agent code.",
     .bullets = {}},
};

// These lines sit under the Income heading; kBenefitGroups joins the two.
constexpr const char *kIncomeLines[] = {
    "10% commission every month on every paying subscriber you refer",
    "Recurring income for as long as your subscribers stay subscribed",
    "A clear, month-by-month commission ledger",
};
constexpr const char *kFreedomLines[] = {
    "Work when and where you like, alongside your job or studies",
    "No stock to buy and no targets to meet",
    "Agent access is free to start",
};
constexpr const char *kSupportLines[] = {
    "Ready-made business cards and posters with your own details",
    "Demo portals to show every part of the app",
    "Daily tips on ethical selling to schools and families",
};
constexpr const char *kImpactLines[] = {
    "Help children learn how to learn",
    "Give parents and teachers better tools to support them",
    "Bring strong learning strategies to schools in your community",
};
// Groups appear in this order, each pairing a heading with one of the four line arrays above.
// Those arrays must be declared before this point because the initializer names them.
constexpr BecomeAgentBenefitGroupContent kBenefitGroups[] = {
    {.name = "Income", .lines = kIncomeLines},
    {.name = "Freedom", .lines = kFreedomLines},
    {.name = "Support", .lines = kSupportLines},
    {.name = "Impact", .lines = kImpactLines},
};

// This is the top-level object for the page; .steps and .benefitGroups point at the arrays above,
// which have static storage and so outlive any use of it. Two bodies hold a literal {role} token,
// spelled the same in the es, st and zu files, while the words around it change per language.
constexpr BecomeAgentContent kContent = {
    .title = "How to Become an Vey Agent",
    .subtitle = "Share an app that helps children learn how to learn, and earn a monthly commission for every family and school "
                "you bring to Vey.",
    .introBody = "Every parent wants their child to do well at school, and every school wants better results. As a Vey agent you "
                 "introduce them to an app that teaches students how to learn, and you build a recurring income while you do it.",
    .whatAgentDoesHeading = "What an Vey Agent Does",
    .whatAgentDoesBody = "A Vey agent is an independent referral partner. You share the app with parents, teachers and schools using "
                         "your personal agent code, and you earn 10% of the gross subscription price every month for as long as each "
                         "subscriber you referred stays subscribed.",
    .stepsHeading = "Steps to Become an Vey Agent",
    .steps = kSteps,
    .benefitsTitle = "Benefits of Becoming an Vey Agent",
    .benefitGroups = kBenefitGroups,
    .alreadyAgentTitle = "You're already an agent!",
    .alreadyAgentAgentBody = "Head to the Agent portal to see your code, leaderboard rank, and commission.",
    .alreadyAgentOtherBody = "Your {role} account also has agent access. Switch over any time.",
    .goToAgentPortal = "Go to Agent portal",
    .sameAccountTitle = "Use your existing account",
    .sameAccountBody = "This adds agent access to your existing {role} account — no need to sign up separately or use a different "
                       "email.",
    .sameAccountButton = "Add agent access",
    .signUpLabel = "Sign up as an agent",
    .footer = "Agents are independent contractors. Commission is paid under the Vey Referral Agreement.",
};

} // namespace

// Returns a reference to kContent, which lives for the whole program, so a caller may keep the
// reference instead of copying. The es, st and zu files each define this same function in their
// own namespace, so the caller picks the language by the namespace it calls.
const BecomeAgentContent &becomeAgent()
{
    return kContent;
}

} // namespace lumivra::content_en
