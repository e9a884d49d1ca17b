#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the teacher home's tiles.
struct TeacherHomeContent {
    QString dailyTips;
    QString messaging;
    // Shown by the gate dialog and the tutorial, not on the tile.
    QString messagingDescription;
    QString agentPortal;
    QString agentPortalSubtitle;
    QString becomeAgent;
    QString previewTitle;
    QString previewSubtitle;
    QString gameProgressTitle;
    QString gameProgressSubtitle;
};

const LocalizedMap<TeacherHomeContent> &teacherHomeContent();

} // namespace lumivra
