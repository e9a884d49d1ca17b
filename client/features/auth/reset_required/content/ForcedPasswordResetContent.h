#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the screen that holds a user until a new password is set.
struct ForcedPasswordResetContent {
    QString title;
    QString explanation;
    QString newPasswordLabel;
    QString lengthError;
    QString confirmLabel;
    QString mismatchError;
    QString failure;
    QString button;
};

const LocalizedMap<ForcedPasswordResetContent> &forcedPasswordResetContent();

} // namespace lumivra
