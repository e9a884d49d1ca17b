#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the sample messaging that a portal preview shows.
struct MockMessagingContent {
    QString title;
    QString banner;
    QString inputHint;
};

const LocalizedMap<MockMessagingContent> &mockMessagingContent();

} // namespace lumivra
