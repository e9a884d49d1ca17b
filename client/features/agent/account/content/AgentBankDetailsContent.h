#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the agent's "Manage account" screen (payout details and the
// onboarding stop of a new agent).
struct AgentBankDetailsContent {
    QString title;
    QString payoutHeading;
    QString payoutExplainer;
    QString bankLabel;
    QString routingLabel;
    QString taxNumberLabel;
    QString saved;
    QString save;
    QString loadFailed;
    QString saveFailed;
    QString onboardingTitle;
    QString onboardingBody;
};

const LocalizedMap<AgentBankDetailsContent> &agentBankDetailsContent();

} // namespace lumivra
