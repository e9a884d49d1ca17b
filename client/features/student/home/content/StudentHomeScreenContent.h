#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the student home's own sections.
struct StudentHomeScreenContent {
    QString lessonsHeading;
    QString assessmentsTitle;
    QString assessmentsSubtitle;
};

const LocalizedMap<StudentHomeScreenContent> &studentHomeScreenContent();

} // namespace lumivra
