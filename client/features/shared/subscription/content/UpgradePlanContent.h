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
    QString perMonth; // the interval in price labels: "$13 / month"
    QString perYear;
};

const LocalizedMap<UpgradePlanContent> &upgradePlanContent();

} // namespace lumivra
