#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the teacher settings screen (the "Theme" and "Replay tutorial" rows
// borrow the theme and tutorial records).
struct TeacherSettingsContent {
    QString title;
    QString account;
    QString language;
    QString manageSubscription;
    QString changePassword;
    QString support;
    QString faqs;
    QString suggestionsBox;
    QString deleteAccount;
    QString logOut;
};

const LocalizedMap<TeacherSettingsContent> &teacherSettingsContent();

} // namespace lumivra
