#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of Nilo's chat screen (titles and status lines are the same in every language).
struct AiChatContent {
    QString connectionFailed;  // the opening answer failed
    QString answerFailed;      // a later answer failed
    QString attachPhoto;       // the photo button's tooltip
    QString inputHint;
    QString referenceCaption;  // "{title}": a reference picture's title
    QString photoAttached;     // the student's text when only a photo is sent
    QString removePhoto;
    QString send;
    QString photoUnreadable;
    QString pickPhoto;         // the picker's title
};

const LocalizedMap<AiChatContent> &aiChatContent();

} // namespace lumivra
