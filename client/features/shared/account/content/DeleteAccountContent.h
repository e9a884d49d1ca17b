#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the delete-account screen. The confirmation word stays "DELETE" in
// every language so that the typed check is the same everywhere.
struct DeleteAccountContent {
    QString title;
    QString testRunMessage;
    QString warning;
    QString confirmLabel;
    QString confirmWord;
    QString failure;
    QString button;
};

const LocalizedMap<DeleteAccountContent> &deleteAccountContent();

} // namespace lumivra
