#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the upgrade plan screen; `monthly`, `yearly`, `currentPlan` and
// `choose` are also used by the parent's individual plan screen.
struct UpgradePlanContent {
    QString title;
    QString freeLabel;
    QString monthly;
    QString yearly;
    QString currentPlan;
    QString choose;
    QString yourCurrentPlan;
    QString manageSubscription;
};

const LocalizedMap<UpgradePlanContent> &upgradePlanContent();

} // namespace lumivra
