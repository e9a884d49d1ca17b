/*
 * Holds every label, message and button text of the sign-up form for one language; signupContent
 * maps each language code to one of these records.
 */
#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the sign-up form. `termsViewerTitle` holds the placeholder "{role}".
struct SignupContent {
    QString title;
    QString rolePrompt;
    QString nameLabel;
    QString nameError;
    QString emailLabel;
    QString emailError;
    QString passwordLabel;
    QString passwordError;
    QString agentCodeLabel;
    QString agentCodeHint;
    QString payoutHeading;
    QString payoutNote;
    QString bankAccountLabel;
    QString achDetailsLabel;
    QString taxNumberLabel;
    QString termsButton;
    // Button text shown once the selected role's terms were viewed and confirmed.
    QString termsAccepted;
    // Shown in the error line when a role that needs terms submits without accepting them.
    QString termsMissing;
    QString termsViewerTitle;
    QString agentNote;
    QString generalError;
    QString button;
    QString loginLink;
};

const LocalizedMap<SignupContent> &signupContent();

} // namespace lumivra
