#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the suggestions box.
struct SuggestionsBoxContent {
    QString title;
    QString intro;
    QString hint;
    QString messageRequired;
    QString sendFailed;
    QString sent;
    QString send;
};

const LocalizedMap<SuggestionsBoxContent> &suggestionsBoxContent();

} // namespace lumivra
