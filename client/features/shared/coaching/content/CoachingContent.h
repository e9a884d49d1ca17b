#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the coaching offer. For now the entry card that other screens show.
struct CoachingContent {
    QString title;
    QString entrySubtitle; // under the title on the student's and the parent's entry cards
};

const LocalizedMap<CoachingContent> &coachingContent();

} // namespace lumivra
