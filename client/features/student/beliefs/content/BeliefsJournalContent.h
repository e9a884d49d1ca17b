#pragma once

#include "core/i18n/Localized.h"

#include <QString>

#include <array>

namespace lumivra {

// Texts of the journal tab. Placeholders: "{error}", "{count}".
struct BeliefsJournalScreenContent {
    QString title;
    QString newBelief;
    QString askNilo;
    QString askNiloSubtitle;
    QString heading;
    QString empty;
    QString loadFailed;
    QString oneReason;
    QString manyReasons;
};

// Texts of the add-belief form; the three reasons in the order past
// experience, affirmation, expectation. Placeholder: "{error}".
struct AddBeliefScreenContent {
    QString notSignedIn;
    QString title;
    QString titleLabel;
    QString titleHint;
    QString titleRequired;
    std::array<QString, 3> reasonLabels;
    std::array<QString, 3> reasonHints;
    QString save;
    QString saveFailed;
};

// Texts of a belief's detail; sections in the same order. Placeholder: "{error}".
struct BeliefDetailScreenContent {
    QString title;
    QString loadFailed;
    std::array<QString, 3> sectionTitles;
    QString nothingYet;
    QString addAnother;
    QString dialogHint;
    QString cancel;
    QString add;
};

const LocalizedMap<BeliefsJournalScreenContent> &beliefsJournalScreenContent();
const LocalizedMap<AddBeliefScreenContent> &addBeliefScreenContent();
const LocalizedMap<BeliefDetailScreenContent> &beliefDetailScreenContent();

} // namespace lumivra
