#pragma once

#include "core/i18n/Localized.h"

#include <QString>

#include <map>

namespace lumivra {

// Texts of the dialog shown when a feature needs a higher tier.
// "{feature}" and "{tier}" are replaced by the feature's name and the tier's English name.
struct TierGateContent {
    QString title;
    QString body;
    QString notNow;
    QString upgradePlan;
};

// Keyed by language code; "en" is always present.
const LocalizedMap<TierGateContent> &tierGateContent();

} // namespace lumivra
