#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts around the phonics hub and its games. The phonics material itself
// (sounds, words, questions) stays English in every language.
struct PhonicsHubContent {
    QString title;
    QString challengeTitle;
    QString challengeSubtitle;
    QString lessonCount; // "{count}"
    QString score;       // "{correct}", "{total}"
    QString niceWork;
    QString backToLessons;
    QString challengeComplete;
    QString allMatched;
    QString playAgain;
    QString backToPhonics;
    QString memoryMatchTitle;
    QString memoryMatchDescription;
    QString wordSortTitle;
    QString wordSortDescription;
    QString wordBuilderTitle;
    QString wordBuilderDescription;
    QString timesUp;
};

const LocalizedMap<PhonicsHubContent> &phonicsHubContent();

} // namespace lumivra
