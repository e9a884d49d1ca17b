#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the parent's Add Vocab tab.
struct ParentVocabContent {
    QString title;
    QString intro;
    QString success;
    QString noChildren;
    QString loadFailed; // followed by the error
    QString child;
    QString word;
    QString meaning;
    QString assign;
};

const LocalizedMap<ParentVocabContent> &parentVocabContent();

} // namespace lumivra
