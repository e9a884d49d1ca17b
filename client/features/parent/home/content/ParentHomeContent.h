/*
 * Declares the parent home's section and tile texts and the accessor for their per-language table.
 * ParentHomeScreen labels its tiles from these fields, and parentTutorialSteps borrows
 * addChildren, messaging, childMessagesSubtitle and upgradePlan with its subtitle.
 */
#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the parent home's sections and tiles.
struct ParentHomeContent {
    QString yourFamily;
    QString addChildren;
    QString addChildrenSubtitle;
    QString coaching;
    QString coachingSubtitle;
    QString parentingTips;
    QString messaging;
    QString childMessages;
    QString childMessagesSubtitle;
    QString previewTitle;
    QString gameProgressTitle;
    QString gameProgressSubtitle;
    QString more;
    QString upgradePlan;
    QString upgradePlanSubtitle;
    QString agentPortal;
    QString agentPortalSubtitle;
    QString becomeAgent;
};

const LocalizedMap<ParentHomeContent> &parentHomeContent();

} // namespace lumivra
