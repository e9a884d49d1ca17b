#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the menu of self-assessments. Placeholder: "{count}".
struct AssessmentMenuScreenContent {
    QString title;
    QString pick;
    QString questionCount;
};

// Texts of a quiz, its result and the view for a key that names no test.
// Placeholder: "{number}".
struct AssessmentQuizScreenContent {
    QString seeResult;
    QString outOf100;
    QString retake;
    QString tryAnother;
    QString questionLabel;
    QString lowEnd;
    QString highEnd;
    QString notFoundTitle;
    QString notFound;
    QString backToMenu;
};

const LocalizedMap<AssessmentMenuScreenContent> &assessmentMenuScreenContent();
const LocalizedMap<AssessmentQuizScreenContent> &assessmentQuizScreenContent();

} // namespace lumivra
