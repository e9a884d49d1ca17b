/*
 * Provides the English agent-portal tutorial texts as one compile-time AgentTutorialContent table,
 * reached through agentTutorial() in namespace content_en. The same function is defined for af,
 * es, st and zu in their own namespaces, so the namespace alone picks the language.
 */
#include "features/agent/home/content/AgentTutorialContent.h"

namespace lumivra::content_en {

namespace {
// The two-line bodies are adjacent string literals, which the compiler joins into one string.
// Field names must stay in the struct's declared order.
constexpr AgentTutorialContent kContent = {
    .welcomeTitle = "Welcome to your Agent portal!",
    .welcomeBody = "Everything you need to share Vey and track your commission is right here.",
    .manageAccountTitle = "Manage account",
    .manageAccountBody = "Keep your bank and tax details here. Download your tax form, fill it in and send it back from this screen so "
                         "we can pay your commission.",
    .extraResourcesBody = "Generate a personalised business card and poster with your name, agent code and contact details.",
    .settingsTitle = "Settings",
    .settingsBody = "Tap the gear icon any time to change your language or password, or to manage your account.",
    .platinumTitle = "You've unlocked Platinum features!",
    .customizeCodeTitle = "Customize your agent code",
    .customizeCodeBody = "Open Manage account to edit your agent code: it's the code people enter when they sign up through you, so make "
                         "it easy to remember.",
};
} // namespace

// Hands out the constexpr table by reference; it lives for the whole program.
const AgentTutorialContent &agentTutorial()
{
    return kContent;
}

} // namespace lumivra::content_en
