/*
 * Holds the English agent referral agreement as constant text and returns it through
 * agentContract(). Each clause is one string in a paragraph or bullet array. ContractSection
 * entries pair a numbered heading with those arrays, the kStepN_ arrays group sections, and kSteps
 * orders six steps that together carry sections 1 to 18. Nothing is computed or changed at run
 * time, so editing the agreement means editing these tables. The content_es file builds the same
 * step and section layout in Spanish.
 */
#include "agreement/AgentAgreement.h"

namespace lumivra::content_en {

namespace {

// Names follow kStep<step>_<section index><P or B>: this is step 1, section index 0, paragraphs,
// so it feeds heading 1 in kStep1_. Each element is several adjacent literals that the compiler
// joins into one paragraph. The comma after each element is what separates paragraphs, so a
// dropped comma silently merges two of them.
constexpr const char *kStep1_0P[] = {
    "This Referral Agreement (the \"Agreement\") is made between the publisher of the Lumivra (Vey) application "
    "(the \"Company\") and the person whose legal name, contact details and Territory are entered in this "
    "Agreement and who signs it electronically (the \"Agent\"). The Company and the Agent are each a \"Party\" and "
    "together the \"Parties\".",
    "The Company publishes the App, a learning application for students with portals for teachers, parents and "
    "schools. The Agent wishes to introduce potential Subscribers to the App in return for Commission, and the "
    "Company is willing to appoint the Agent on the terms of this Agreement.",
    "This Agreement takes effect on the date on which the Agent signs it in the App (the \"Effective Date\"). "
    "The Agent's electronic signature has the same effect as a handwritten signature.",
};
// Definition bullets for section 2. Each defined term sits inside escaped double quotes. The
// Commission entry cites section 6 by number, and that number is plain text, so renumbering
// sections means editing this string as well.
constexpr const char *kStep1_1B[] = {
    "\"Referral\" means a person or school that creates a Vey account using the Agent's Agent Code, or that the "
    "Company's records otherwise attribute to the Agent.",
    "\"Subscriber\" means a Referral who pays for a Subscription.",
    "\"Subscription\" means a paid Silver, Gold or Platinum subscription to the App, including a subscription "
    "bought by a parent for a child, a Family Plan and seats bought by a school.",
    "\"Commission\" means the amount payable to the Agent under section 6 of this Agreement.",
    "\"the App\" means the Lumivra (Vey) application, its websites and related services, as updated from time to "
    "time.",
    "\"Territory\" means the country or territory that the Agent has declared as the place from which they "
    "operate.",
    "\"Agent Code\" means the unique code assigned to the Agent, which Referrals enter when they sign up so that "
    "they are attributed to the Agent.",
};
// Step 1 sections. Definitions has bullets only, so its paragraphs field is given as {}. C++
// requires designators in member declaration order, so new entries should keep title, paragraphs,
// bullets as written here. The number prefixes in titles are literal text and do not come from
// array position.
constexpr ContractSection kStep1_[] = {
    {.title = "1. PARTIES & RECITALS", .paragraphs = kStep1_0P, .bullets = {}},
    {.title = "2. DEFINITIONS", .paragraphs = {}, .bullets = kStep1_1B},
};

// Section 3 text. Section 11 cites the limited authority set out here, so narrowing or widening
// these limits also changes what section 11 refers to.
constexpr const char *kStep2_0P[] = {
    "The Company appoints the Agent, on a non-exclusive basis, to promote the App and introduce Referrals in "
    "the Territory. The Agent may also introduce Referrals from elsewhere, provided that they comply with the "
    "laws of the place where those Referrals live.",
    "The Agent's authority is limited to sharing information about the App and the Agent Code. The Agent may "
    "not accept payments, sign contracts, grant discounts, make promises about the App or its results, or "
    "otherwise bind the Company, and must not present themselves as an employee, partner or officer of the "
    "Company.",
};
// Lead-in ending in a colon; the bullets in kStep2_1B complete its sentence, and the two are
// joined only by sitting in the same section entry below.
constexpr const char *kStep2_1P[] = {
    "In performing this Agreement the Agent shall:",
};
// Duty bullets for section 4. Each ends with a semicolon and the second-to-last ends with "and",
// so the list reads as one sentence after the lead-in; adding or removing a bullet means moving
// that "and". Section 14 names section 4 as grounds for immediate termination.
constexpr const char *kStep2_1B[] = {
    "describe the App, its plans and its prices honestly and accurately, using the Company's current "
    "information;",
    "promote the App only to parents, guardians, teachers, schools and other adults, and never collect "
    "personal information from children or market directly to children;",
    "respect every person's choice not to subscribe and never use pressure, misleading claims or false "
    "urgency;",
    "comply with all laws that apply to their marketing, including consumer-protection, anti-spam and privacy "
    "laws, and any rules on direct marketing in the Territory;",
    "keep their profile, payout and tax details in the App complete and up to date; and",
    "tell the Company promptly about any complaint or concern raised by a Referral.",
};
// Step 2: sections 3 and 4. Section 4 and section 10 are the only two sections in this file that
// fill both paragraphs and bullets.
constexpr ContractSection kStep2_[] = {
    {.title = "3. APPOINTMENT & SCOPE OF AUTHORITY", .paragraphs = kStep2_0P, .bullets = {}},
    {.title = "4. AGENT DUTIES", .paragraphs = kStep2_1P, .bullets = kStep2_1B},
};

// Section 5 cites sections 7 and 6 by number for attribution and payment, so those headings must
// keep their numbers.
constexpr const char *kStep3_0P[] = {
    "The Company shall provide the Agent with an Agent Code, access to the agent portal, its commission ledger "
    "and leaderboard according to the Agent's tier, and the marketing resources made available in the App. It "
    "shall attribute Referrals to the Agent in line with section 7, calculate Commission accurately, and pay "
    "Commission due in accordance with section 6.",
    "The Company decides its products, plans and prices and may change them at any time. It will give the "
    "Agent reasonable notice of changes that materially affect Commission.",
};
// Commission terms for section 6, which sections 2 and 5 cite. Worked case from these terms: a
// Subscriber paying 50 gross in a month earns the Agent 5 for that month; if that 50 is later
// refunded, the 5 may be taken from later Commission. Taxes and payment fees added to the price
// are outside the base.
constexpr const char *kStep3_1P[] = {
    "For each Subscriber, the Agent earns Commission of ten per cent (10%) of the gross subscription price "
    "actually received by the Company for that Subscriber's Subscription, for every month or year for which "
    "the Subscriber pays, including renewals, for as long as the Subscription stays active and this Agreement "
    "remains in force.",
    "No Commission is earned on free or Bronze plans, on amounts that are refunded, charged back or not "
    "collected, or on taxes and payment fees added to the price. Commission already paid on an amount that is "
    "later refunded or charged back may be deducted from future Commission.",
    "Commission is calculated per calendar month and shown in the Agent's commission ledger. It is paid within "
    "thirty (30) days after the end of the month in which it was earned, in US dollars or the equivalent in "
    "the Agent's local currency, to the bank account on file, once the Agent's payout and tax details are "
    "complete. Where an Agent has introduced other agents, any sub-agent bonus is paid as shown in the ledger "
    "under the Company's then-current programme rules.",
};
// Step 3: sections 5 and 6, both paragraphs only.
constexpr ContractSection kStep3_[] = {
    {.title = "5. COMPANY OBLIGATIONS", .paragraphs = kStep3_0P, .bullets = {}},
    {.title = "6. COMMISSION TERMS", .paragraphs = kStep3_1P, .bullets = {}},
};

// Section 7 text. Disputes are allowed for 60 days after the end of the month, while section 6
// pays within 30 days of month end, so an entry can still be disputed after it has been paid.
constexpr const char *kStep4_0P[] = {
    "A Referral is attributed to the Agent when the Referral enters the Agent's Agent Code on signing up, or "
    "when the Company's records otherwise show the Agent as the referring agent. The Company's records are "
    "final for attribution unless they contain an obvious error. A Referral cannot be attributed to more than "
    "one agent, and a code entered after sign-up is attributed only at the Company's discretion.",
    "The Agent may see their Commission and its status (pending or paid) in the commission ledger of the App "
    "at any time. The Agent must raise any disagreement about a ledger entry within sixty (60) days of the end "
    "of the month concerned.",
};
// Section 8 is one of the sections that keep applying after the Agreement ends, as listed in
// section 14.
constexpr const char *kStep4_1P[] = {
    "The App, the names Lumivra and Vey, their logos, lessons, videos, marketing resources and all related "
    "intellectual property belong to the Company or its licensors. The Company grants the Agent a limited, "
    "revocable, non-exclusive and non-transferable licence to use the marketing resources and the Company's "
    "name and logo during this Agreement, only to promote the App and without altering them in a misleading "
    "way.",
    "The Agent may not register domain names, social media accounts, trade marks or paid search keywords that "
    "contain or resemble the Company's names, and must stop all use of the Company's materials when this "
    "Agreement ends.",
};
// Section 9 both survives termination and is one of the three sections whose serious breach allows
// immediate termination under section 14, so edits here change how that section works too.
constexpr const char *kStep4_2P[] = {
    "The Agent shall keep confidential all non-public information about the Company, its Subscribers, prices, "
    "plans and business that the Agent learns under this Agreement, and use it only to perform this Agreement. "
    "This duty continues after the Agreement ends.",
    "The Agent will see only limited information about Subscribers, such as their display names in the "
    "commission ledger. The Agent shall treat any personal information they handle in connection with the App "
    "in line with the data protection laws that apply, including the Protection of Personal Information Act "
    "(POPIA) in South Africa and United States federal and state privacy laws, shall never collect or use "
    "information about children, and shall not use Subscribers' information for any purpose other than this "
    "Agreement. The Company processes the Agent's own personal, payout and tax details to administer this "
    "Agreement and pay Commission.",
};
// Step 4 carries three sections, 7 to 9; steps hold different numbers of sections, so nothing can
// assume a fixed count per step.
constexpr ContractSection kStep4_[] = {
    {.title = "7. TRACKING & REPORTING", .paragraphs = kStep4_0P, .bullets = {}},
    {.title = "8. INTELLECTUAL PROPERTY", .paragraphs = kStep4_1P, .bullets = {}},
    {.title = "9. CONFIDENTIALITY & DATA PROTECTION", .paragraphs = kStep4_2P, .bullets = {}},
};

// Section 10 lead-in; it ends with "that:" so the bullets in kStep5_0B finish its sentence. Both
// arrays use index 0 because they belong to the first section of step 5.
constexpr const char *kStep5_0P[] = {
    "Each Party warrants that it has the right and capacity to enter into this Agreement. The Agent further "
    "warrants that:",
};
// Warranty bullets; the third ends with "and", so the list closes on the fourth and a new bullet
// would need that word moved.
constexpr const char *kStep5_0B[] = {
    "they are at least 18 years old and the details they have given are true and complete;",
    "entering into and performing this Agreement does not breach any other agreement or duty that binds them, "
    "including any duty to an employer or school;",
    "they will not promote the App in any way that is false, misleading, unlawful or harmful to children; and",
    "they hold any registration or permission that their activities require in the Territory.",
};
// Section 11 refers back to section 3 for the only authority the Agent holds.
constexpr const char *kStep5_1P[] = {
    "The Agent is an independent contractor. Nothing in this Agreement creates an employment, partnership, "
    "joint venture or agency relationship beyond the limited authority in section 3. The Agent decides their "
    "own working hours and methods, bears their own costs and expenses, and is not entitled to salary, "
    "benefits, leave or any payment other than Commission.",
};
// Section 12 indemnity; section 14 lists it among the sections that continue after the Agreement
// ends.
constexpr const char *kStep5_2P[] = {
    "The Agent shall indemnify the Company against claims, losses, fines and reasonable costs that a third "
    "party or authority brings or imposes because the Agent breached this Agreement, made false or misleading "
    "statements about the App, or broke the law while promoting it. The Company shall give the Agent prompt "
    "notice of any such claim and reasonable cooperation in its defence.",
};
// Section 13 caps the Company's liability per twelve-month period at the Commission paid or
// payable in that period: Commission of 300 over those twelve months caps liability at 300.
constexpr const char *kStep5_3P[] = {
    "To the fullest extent the law allows, neither Party is liable to the other for indirect, special or "
    "consequential loss, or for loss of profit, revenue or goodwill. The Company's total liability under this "
    "Agreement in any twelve-month period is limited to the Commission paid or payable to the Agent in that "
    "period. Nothing in this Agreement limits liability for fraud, for death or personal injury caused by "
    "negligence, or for anything else that cannot be limited by law.",
};
// Step 5 holds four sections, 10 to 13; only section 10 has bullets.
constexpr ContractSection kStep5_[] = {
    {.title = "10. REPRESENTATIONS & WARRANTIES", .paragraphs = kStep5_0P, .bullets = kStep5_0B},
    {.title = "11. INDEPENDENT CONTRACTOR STATUS", .paragraphs = kStep5_1P, .bullets = {}},
    {.title = "12. INDEMNIFICATION", .paragraphs = kStep5_2P, .bullets = {}},
    {.title = "13. LIMITATION OF LIABILITY", .paragraphs = kStep5_3P, .bullets = {}},
};

// Section 14 cites sections 4, 9 and 16 as breach grounds and 8, 9, 12, 13, 15 and 17 as
// surviving, all by literal number; section 18 also points back here for an Agent who rejects an
// update.
constexpr const char *kStep6_0P[] = {
    "Either Party may end this Agreement at any time by giving the other thirty (30) days' written notice, "
    "which may be given by e-mail. The Company may end it at once by notice if the Agent seriously breaches "
    "it, in particular sections 4, 9 or 16, or acts in a way that could harm children, Subscribers or the "
    "Company's reputation.",
    "When the Agreement ends, the Agent stops promoting the App and using the Agent Code. Commission earned "
    "before the end date is paid in the normal way, unless the Agreement was ended for the Agent's serious "
    "breach, in which case the Company may withhold Commission related to that breach. No Commission is earned "
    "on payments received after the end date. Sections 8, 9, 12, 13, 15 and 17 continue to apply.",
};
// Section 15 chooses the tax form by citizenship: a United States citizen gives 1099-NEC details
// (and W-9 on request), anyone else W-8BEN. Payment may wait for these, matching section 6, which
// pays only once payout and tax details are complete.
constexpr const char *kStep6_1P[] = {
    "The Agent is solely responsible for declaring and paying all income tax, social contributions, "
    "value-added tax or sales tax due on their Commission in the Territory, and for registering with the tax "
    "authority where required, such as the South African Revenue Service (SARS) or the United States Internal "
    "Revenue Service (IRS).",
    "Before Commission is paid, the Agent must provide a valid tax number and the tax form that applies to "
    "them through the App: a United States citizen provides the IRS Form 1099-NEC details the Company needs to "
    "report Commission (and a Form W-9 if the Company asks for one), and anyone else provides IRS Form W-8BEN. "
    "The Company may withhold tax where the law requires it and may delay payment until the required tax "
    "information is on file.",
};
// Section 16 in two paragraphs; a serious breach of it is one of the grounds for immediate
// termination in section 14.
constexpr const char *kStep6_2P[] = {
    "The Agent shall not offer, promise, give, request or accept any bribe, kickback or other improper "
    "advantage to or from any person, including school officials or public officials, in order to obtain "
    "Referrals, and shall comply with all applicable anti-bribery and anti-corruption laws, including the "
    "Prevention and Combating of Corrupt Activities Act in South Africa and the United States Foreign Corrupt "
    "Practices Act. The Agent must disclose any personal interest, such as being employed by a school that "
    "they refer, and must follow that school's own rules on such interests.",
    "The Agent shall also comply with sanctions, anti-money-laundering and consumer-protection laws, and shall "
    "not use spam, fake reviews, misleading advertising or incentives that the Company has not approved.",
};
// Section 17 requires at least 30 days of negotiation before a dispute may go to arbitration or,
// where arbitration is not allowed, to the courts of the Territory.
constexpr const char *kStep6_3P[] = {
    "This Agreement is governed by the laws of the Republic of South Africa, without prejudice to any "
    "mandatory protection that the law of the Agent's Territory gives the Agent. The Parties shall first try "
    "in good faith to resolve any dispute by negotiation for at least thirty (30) days. A dispute that is not "
    "resolved in that time may be referred to arbitration in Johannesburg under the rules of the Arbitration "
    "Foundation of Southern Africa, or, where the law of the Agent's Territory does not allow this, to the "
    "competent courts of that Territory.",
};
// Section 18 says the English version prevails where more than one language is provided, which
// makes this table the reference text for the Spanish one.
constexpr const char *kStep6_4P[] = {
    "This Agreement is the entire agreement between the Parties about its subject and replaces all earlier "
    "discussions. The Company may update this Agreement by giving the Agent at least thirty (30) days' notice "
    "in the App or by e-mail; an Agent who does not accept the update may end the Agreement under section 14. "
    "The Agent may not assign or transfer this Agreement without the Company's written consent.",
    "If any provision is found invalid, the rest of the Agreement remains in force. A failure or delay in "
    "enforcing a right is not a waiver of it. Notices to the Agent may be sent to the e-mail address in the "
    "Agent's account. Where this Agreement is provided in more than one language, the English version "
    "prevails.",
};
// Step 6 is the largest, with five sections, 14 to 18.
constexpr ContractSection kStep6_[] = {
    {.title = "14. TERMINATION", .paragraphs = kStep6_0P, .bullets = {}},
    {.title = "15. TAX MATTERS", .paragraphs = kStep6_1P, .bullets = {}},
    {.title = "16. ANTI-BRIBERY & COMPLIANCE", .paragraphs = kStep6_2P, .bullets = {}},
    {.title = "17. GOVERNING LAW & DISPUTE RESOLUTION", .paragraphs = kStep6_3P, .bullets = {}},
    {.title = "18. MISCELLANEOUS", .paragraphs = kStep6_4P, .bullets = {}},
};

// Top-level order: six steps holding 2, 2, 2, 3, 4 and 5 sections, so walking steps and their
// sections front to back gives headings 1 to 18 in order. Step titles are separate from section
// titles and carry no numbers.
constexpr ContractStep kSteps[] = {
    {.title = "Parties & Definitions", .sections = kStep1_},
    {.title = "Appointment & Duties", .sections = kStep2_},
    {.title = "Company Obligations & Commission", .sections = kStep3_},
    {.title = "Tracking, IP & Confidentiality", .sections = kStep4_},
    {.title = "Warranties, Contractor Status & Liability", .sections = kStep5_},
    {.title = "Termination, Tax, Compliance & Law", .sections = kStep6_},
};

} // namespace

// Takes no input and always yields the same six English steps. kSteps is a namespace-scope
// constexpr array with static storage duration, so whatever AgentContract refers to stays valid
// for the life of the program.
AgentContract agentContract()
{
    // Nothing here names the array's size, so adding or removing a step only needs an edit to
    // kSteps.
    return kSteps;
}

} // namespace lumivra::content_en
