#pragma once

#include <QString>

#include "core/i18n/Localized.h"

namespace lumivra {

// Texts of the landing page. `coachingLink` is the coaching offer's link text,
// kept here until the coaching screen brings its own record.
struct TestRunContent {
    QString title;
    QString subtitle;
    QString prompt;
    QString loginInstead;
    QString coachingLink;
};

const LocalizedMap<TestRunContent> &testRunContent();

} // namespace lumivra
