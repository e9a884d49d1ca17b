#pragma once

#include <QString>

#include <map>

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

const std::map<QString, ForcedPasswordResetContent> &forcedPasswordResetContent();

} // namespace lumivra
