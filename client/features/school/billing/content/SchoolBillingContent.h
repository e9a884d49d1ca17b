#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the school's billing screen.
struct SchoolBillingContent {
    QString title;
    QString enterSeats;
    QString checkoutFailed; // "{error}"
    QString seatsHeading;
    QString purchased;
    QString inUse;
    QString remaining;
    QString loadFailed; // "{error}"
    QString buyHeading;
    QString buyExplainer;
    QString monthly;
    QString yearly;
    QString seatsField;
    QString perYear;
    QString perMonth;
    QString breakdown; // "{seats}", "{price}"
    QString opening;
    QString buyButton; // "{seats}"
};

const LocalizedMap<SchoolBillingContent> &schoolBillingContent();

} // namespace lumivra
