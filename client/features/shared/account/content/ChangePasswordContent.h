#pragma once

#include <QString>

#include <map>

namespace lumivra {

// Texts of the change-password screen.
struct ChangePasswordContent {
    QString title;
    QString newPasswordLabel;
    QString confirmLabel;
    QString lengthError;
    QString mismatchError;
    QString success;
    QString failure;
    QString button;
};

const std::map<QString, ChangePasswordContent> &changePasswordContent();

} // namespace lumivra
