#include "features/agent/home/content/AgentTutorialContent.h"

namespace lumivra::content_en {

namespace {
constexpr AgentTutorialContent kContent = {
    "Welcome to your Agent portal!",
    "Everything you need to share Vey and track your commission is right here.",
    "Manage account",
    "Keep your bank and tax details here. Download your tax form, fill it in and send it back from this screen so "
    "we can pay your commission.",
    "Generate a personalised business card and poster with your name, agent code and contact details.",
    "Settings",
    "Tap the gear icon any time to change your language or password, or to manage your account.",
    "You've unlocked Platinum features!",
    "Customize your agent code",
    "Open Manage account to edit your agent code: it's the code people enter when they sign up through you, so make "
    "it easy to remember.",
};
} // namespace

const AgentTutorialContent &agentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_en
