/*
 * Declares the settings screen's texts and their per-language table.
 */
#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the school's settings screen.
struct SchoolSettingsContent {
    // Fields are filled positionally, so their order is part of the table's format.
    QString title;
    QString accountGroup;
    QString language;
    QString manageBilling;
    QString manageBillingSubtitle;
    QString changePassword;
    QString support;
    QString faqs;
    QString suggestions;
    QString deleteAccount;
    QString logOut;
};

const LocalizedMap<SchoolSettingsContent> &schoolSettingsContent();

} // namespace lumivra
