#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the parent tutorial's own steps (the others borrow the home's tiles).
struct ParentTutorialContent {
    QString welcomeTitle;
    QString welcomeBody;
    QString homeworkTitle;
    QString homeworkBody;
    QString addVocabTitle;
    QString addVocabBody;
    QString rewardTitle;
    QString rewardBody;
    QString settingsTitle;
    QString settingsBody;
};

const LocalizedMap<ParentTutorialContent> &parentTutorialContent();

} // namespace lumivra
