#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the teacher tutorial's own steps (the tips step borrows the home's
// tile title, the messaging steps the home's messaging texts).
struct TeacherTutorialContent {
    QString welcomeTitle;
    QString welcomeBody;
    QString classTitle;
    QString classBody;
    QString homeworkTitle;
    QString homeworkBody;
    QString rewardTitle;
    QString rewardBody;
    QString tipsBody;
    QString settingsTitle;
    QString settingsBody;
    QString platinumTitle;
};

const LocalizedMap<TeacherTutorialContent> &teacherTutorialContent();

} // namespace lumivra
