#include "features/agent/contract/content/ContractContent.h"

namespace lumivra::content_en {

namespace {
constexpr AgentContractScreenContent kScreen = {
    "Referral Agreement",
    "You're in test-run mode — sign up or log in with a real account to sign.",
    "Could not sign the agreement: ",
    "Step {step} of {total}",
    "Execute Agreement",
    "Continue",
    "Welcome",
    "Please provide your details to populate the Referral Agreement. This agreement applies wherever you're based — "
    "your Territory is simply the country you tell us you operate from.",
    "Legal name",
    "Email",
    "Phone",
    "Physical address",
    "Country / territory you operate from",
    "Sign Agreement",
    "Executing the Referral Agreement",
    "Type your full legal name to sign",
    "Thandiwe Jane Mokoena",
    "By signing, you acknowledge that you have read and agree to all 18 sections of the Vey Referral Agreement "
    "exactly as presented.",
    "I have read and agree to these sections.",
    "Agreement Signed",
    "Your Vey Referral Agreement is now executed and ready for your records.",
    "View / download PDF",
    "Continue to your portal",
    "Finishing setting up your account…",
    "Could not finish setting up your account: ",
    "Retry",
};
} // namespace

const AgentContractScreenContent &agentContractScreen()
{
    return kScreen;
}

} // namespace lumivra::content_en
