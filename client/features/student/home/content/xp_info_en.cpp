/*
 * Defines the English wording of the XP explanation as a single constant that xpInfo returns:
 * title, what-it-is paragraph, how-to-earn heading and text, five rule lines and the dismiss
 * label.
 */
#include "features/student/home/content/XpInfoContent.h"

namespace lumivra::content_en {

namespace {
// The anonymous namespace keeps kContent private to this file, so the identically named constants
// in the other language files do not collide at link time.
constexpr XpInfoContent kContent = {
    .title = "What is XP?",
    .whatIsIt = "It is the currency of the Lumivra game, a companion to this app. Exchange your earned XP for game time at a rate "
                "of 4 XP per minute.",
    .howHeading = "How do you earn it?",
    .howText = "You earn XP by learning. Finish a lesson for the first time, complete an educational assessment (a one-off "
               "reward for each test), add reasons to your Beliefs Journal and words to your Vocab Builder. Your teachers and "
               "parents can also award you XP for good work, effort and behaviour.",
    .rulesHeading = "Ways to earn XP",
    .rules = {"+10 XP — finishing a lesson for the first time", "+5 XP — completing an educational assessment (once-off)",
              "+3 XP — adding a reason to your Beliefs Journal", "+5 XP — adding a word to your Vocab Builder",
              "Plus whatever your teacher or parent awards you!"},
    .gotIt = "Got it",
};
} // namespace

const XpInfoContent &xpInfo()
{
    return kContent;
}

} // namespace lumivra::content_en
