#pragma once

#include "core/i18n/Localized.h"

#include <QString>

#include <map>

namespace lumivra {

// Texts of the test accounts' portal switch.
struct TestAccountRoleSwitcherContent {
    QString tooltip;
    QString sheetTitle;
    QString errorPrefix; // followed by the failure's message
};

// Keyed by language code; "en" is always present.
const LocalizedMap<TestAccountRoleSwitcherContent> &testAccountRoleSwitcherContent();

} // namespace lumivra
