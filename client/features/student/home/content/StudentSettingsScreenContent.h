#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the student settings screen (the "Theme" and "Replay tutorial"
// labels come from the theme and tutorial records).
struct StudentSettingsScreenContent {
    QString title;
    QString accountGroup;
    QString language;
    QString upgradePlan;
    QString changePassword;
    QString supportGroup;
    QString faqs;
    QString suggestionsBox;
    QString deleteAccount;
    QString logOut;
};

const LocalizedMap<StudentSettingsScreenContent> &studentSettingsScreenContent();

} // namespace lumivra
