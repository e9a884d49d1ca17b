#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the agent's "Manage account" screen: the agent code, the payout
// details (the onboarding stop of a new agent) and the tax form.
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
    // The agent code ("{tier}" in `codeLocked`).
    QString codeHeading;
    QString codePlatinum;
    QString codeLocked;
    QString codeLabel;
    QString codeHelper;
    QString codeUpdated;
    QString saveCode;
    QString codeFailed;
    QString freeLabel;
    // The tax form.
    QString taxFormHeading;
    QString onFile;
    QString citizenQuestion;
    QString usCitizen;
    QString notUsCitizen;
    QString downloadW8ben;
    QString download1099;
    QString sendBackHint;
    QString sending;
    QString attachAndSend;
    QString formSent;
    QString formFailed;
};

const LocalizedMap<AgentBankDetailsContent> &agentBankDetailsContent();

} // namespace lumivra
