#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the coaching offer: the entry cards other screens show and the
// coaching page itself. Prices are fixed texts, not translated.
struct CoachingContent {
    QString title;
    QString entrySubtitle; // under the title on the student's and the parent's entry cards
    QString headline;
    QString intro;
    QString freeHourBanner;
    QString howItWorks;
    QString step1Title;
    QString step1Body;
    QString step2Title;
    QString step2Body;
    QString step3Title;
    QString step3Body;
    QString pricing;
    QString perHour;
    QString course;
    QString courseNote;
    QString afterCourse;
    QString requestFreeHour;
    QString buy;
};

// The free-hour inquiry sheet and the "For which child?" dialog.
struct CoachingInquiryContent {
    QString title;
    QString nameLabel;
    QString emailLabel;
    QString phoneLabel;
    QString messageLabel;
    QString messageHint;
    QString whichChild;
    QString send;
    QString thanks;
    QString sendFailed; // followed by the failure's text
    QString nameEmailRequired;
    QString cancel;
    QString ok;
};

const LocalizedMap<CoachingContent> &coachingContent();
const LocalizedMap<CoachingInquiryContent> &coachingInquiryContent();

} // namespace lumivra
