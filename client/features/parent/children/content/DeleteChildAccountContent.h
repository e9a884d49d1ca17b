#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the delete-a-child's-account screen and its confirmation dialog.
struct DeleteChildAccountContent {
    QString title;
    QString empty;
    QString explanation;
    QString loadFailurePrefix;
    QString codePrefix;
    QString dialogTitle; // "{name}"
    QString dialogBody;
    QString confirmPrompt;
    QString confirmWord;
    QString cancel;
    QString deleteButton;
    QString failure;
    QString success; // "{name}"
};

const LocalizedMap<DeleteChildAccountContent> &deleteChildAccountContent();

} // namespace lumivra
