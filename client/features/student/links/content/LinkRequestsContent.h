#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the link requests card on the student's home. "{name}" is who
// asks, "{class}" the class name.
struct LinkRequestsContent {
    QString heading;
    QString parentAsks;
    QString classAsks;
    QString schoolAsks;
    QString safetyHint;
    QString accept;
    QString decline;
    QString accepted;
    QString declined;
    QString answerFailed; // prefix of the failure's text
};

const LocalizedMap<LinkRequestsContent> &linkRequestsContent();

} // namespace lumivra
