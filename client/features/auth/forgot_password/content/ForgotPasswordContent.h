#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the password recovery screen.
struct ForgotPasswordContent {
    QString title;
    QString confirmation;
    QString emailLabel;
    QString button;
};

const LocalizedMap<ForgotPasswordContent> &forgotPasswordContent();

} // namespace lumivra
