/*
 * Declares the school home's nine texts and the accessor for their per-language map.
 */
#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the school portal's home.
struct SchoolHomeContent {
    QString people;
    QString manageTeachers;
    QString manageStudents;
    QString manageParents;
    QString grow;
    QString agency;
    QString agencySubtitle;
    QString newsletters;
    QString messaging;
};

// Defined with one entry for each supported language code.
const LocalizedMap<SchoolHomeContent> &schoolHomeContent();

} // namespace lumivra
