/*
 * Declares the settings screen's text record and its per-language map accessor. The member order
 * here fixes the meaning of the positional string lists in AgentSettingsContent.cpp.
 */
#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the agent's settings screen.
struct AgentSettingsContent {
    QString title;
    QString accountGroup;
    QString language;
    QString manageAccount;
    QString manageAccountSubtitle;
    // The contractSigned pair is used when the agreement is signed, and the contractUnsigned pair
    // otherwise, including while the check loads or after it fails. Both titles are declared
    // before both subtitles.
    QString contractSigned;
    QString contractUnsigned;
    QString contractSignedSubtitle;
    QString contractUnsignedSubtitle;
    QString upgradePlan;
    QString changePassword;
    QString support;
    QString faqs;
    QString suggestions;
    QString deleteAccount;
    QString logOut;
};

const LocalizedMap<AgentSettingsContent> &agentSettingsContent();

} // namespace lumivra
