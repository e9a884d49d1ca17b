#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the screen that keeps an agent's sign-up until the Referral
// Agreement can be signed.
struct PendingAgentContractContent {
    QString title;
    QString heading;
    QString body;
    QString detailsHeading;
    QString languageLabel;
    QString noDetails;
};

const LocalizedMap<PendingAgentContractContent> &pendingAgentContractContent();

} // namespace lumivra
