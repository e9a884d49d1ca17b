#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the add-children screen and of its backend call's fall-back failure.
struct AddChildrenContent {
    QString title;
    QString linkTab;
    QString createTab;
    QString yourChildren;
    QString empty;
    QString codePrefix;
    QString loadFailurePrefix;
    QString linkIntro;
    QString codeField;
    QString linkButton;
    QString createIntro;
    QString nameField;
    QString emailField;
    QString passwordField;
    QString createButton;
    QString linked;
    QString created;
    QString createValidation;
    QString failure; // when the server gave no reason
    QString requestSent; // after linking by code; "{name}" is the child's name
    QString waiting;     // under a child who has not accepted yet
};

const LocalizedMap<AddChildrenContent> &addChildrenContent();

} // namespace lumivra
