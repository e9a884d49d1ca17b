#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the parent settings screen (the "Theme" and "Replay tutorial" rows
// borrow the theme and tutorial records).
struct ParentSettingsContent {
    QString title;
    QString account;
    QString language;
    QString changePassword;
    QString support;
    QString faqs;
    QString suggestionsBox;
    QString deleteMyAccount;
    QString deleteChildAccount;
    QString logOut;
};

const LocalizedMap<ParentSettingsContent> &parentSettingsContent();

} // namespace lumivra
