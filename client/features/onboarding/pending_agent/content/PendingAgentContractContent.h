#pragma once

#include <QString>

#include <map>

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

const std::map<QString, PendingAgentContractContent> &pendingAgentContractContent();

} // namespace lumivra
