#pragma once

#include <QString>

#include <map>

namespace lumivra {

// Texts of the password recovery screen.
struct ForgotPasswordContent {
    QString title;
    QString confirmation;
    QString emailLabel;
    QString button;
};

const std::map<QString, ForgotPasswordContent> &forgotPasswordContent();

} // namespace lumivra
