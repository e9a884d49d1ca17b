#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the parent's plan choice, the individual child plan and the family plan.
struct ParentPlanContent {
    QString title;
    QString individualTitle;
    QString individualSubtitle;
    QString familyTitle;
    QString familySubtitle;
};

struct IndividualChildPlanContent {
    QString title;
    QString noChildren;
    QString whichChild;
    QString theirCurrentPlan;
    QString checkoutFailed;
    QString loadFailed; // followed by the failure's text
};

struct FamilyPlanContent {
    QString title;
    QString tooFewChildren;
    QString intro;
    QString checkoutFailed;
    QString loadFailed;
    QString selectHint;
    QString subscribe;
    QString bundle; // "{count} children · {price} / {interval} total"
};

const LocalizedMap<ParentPlanContent> &parentPlanContent();
const LocalizedMap<IndividualChildPlanContent> &individualChildPlanContent();
const LocalizedMap<FamilyPlanContent> &familyPlanContent();

} // namespace lumivra
