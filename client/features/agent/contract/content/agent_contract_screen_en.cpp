/*
 * Holds the English wording of the referral agreement screen in one compile-time table and hands
 * it out by reference; contract.cpp lists agentContractScreen from this namespace under the code
 * "en".
 */
#include "features/agent/contract/content/ContractContent.h"

namespace lumivra::content_en {

namespace {
// Designated initializers must follow the member order of AgentContractScreenContent, so a new
// field is inserted at its declared place, and a field left out still compiles and falls back to
// its default or empty initializer. The anonymous namespace gives kScreen internal linkage, which
// is why every locale file can use the same name.
constexpr AgentContractScreenContent kScreen = {
    .title = "Referral Agreement",
    .testRunNotice = "You're in test-run mode — sign up or log in with a real account to sign.",
    .signFailed = "Could not sign the agreement: ",
    .stepOf = "Step {step} of {total}",
    .execute = "Execute Agreement",
    .continueButton = "Continue",
    .welcome = "Welcome",
    .welcomeIntro = "Please provide your details to populate the Referral Agreement. This agreement applies wherever you're based — "
                    "your Territory is simply the country you tell us you operate from.",
    .legalNameLabel = "Legal name",
    .emailLabel = "Email",
    .phoneLabel = "Phone",
    .addressLabel = "Physical address",
    .territoryLabel = "Country / territory you operate from",
    .signTitle = "Sign Agreement",
    .signSubtitle = "Executing the Referral Agreement",
    .signLabel = "Type your full legal name to sign",
    .signHint = "Thandiwe Jane Mokoena",
    .signNote = "By signing, you acknowledge that you have read and agree to all 18 sections of the Vey Referral Agreement "
                "exactly as presented.",
    .acknowledge = "I have read and agree to these sections.",
    .signedTitle = "Agreement Signed",
    .signedBody = "Your Vey Referral Agreement is now executed and ready for your records.",
    .viewPdf = "View / download PDF",
    .continuePortal = "Continue to your portal",
    .finishing = "Finishing setting up your account…",
    .finishFailed = "Could not finish setting up your account: ",
    .retry = "Retry",
    .needDetails = "Fill in your full legal name, email and territory to continue.",
    .badEmail = "Enter a valid email address.",
    .needAcknowledge = "Tick the box above to confirm that you have read these sections.",
    .signatureMismatch = "To sign, type your legal name exactly as you entered it: {name}",
    .tryAgain = "Please try again.",
};
} // namespace

// Returns the table itself, not a copy; as a namespace-scope constexpr object it lives for the
// whole program, so callers may keep the reference.
const AgentContractScreenContent &agentContractScreen()
{
    return kScreen;
}

} // namespace lumivra::content_en
