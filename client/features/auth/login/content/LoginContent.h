#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the sign-in screen.
struct LoginContent {
    QString title;
    QString emailLabel;
    QString emailError;
    QString passwordLabel;
    QString passwordError;
    QString forgotPassword;
    QString generalError;
    QString button;
    QString signupLink;
};

// Keyed by language code; every language of the interface has an entry.
const LocalizedMap<LoginContent> &loginContent();

} // namespace lumivra
