/*
 * Declares the change-password texts and their per-language table.
 */
#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the change-password screen.
struct ChangePasswordContent {
    QString title;
    QString newPasswordLabel;
    QString confirmLabel;
    // Error texts handed to the form's validate call.
    QString lengthError;
    QString mismatchError;
    QString success;
    QString failure;
    QString button;
};

const LocalizedMap<ChangePasswordContent> &changePasswordContent();

} // namespace lumivra
