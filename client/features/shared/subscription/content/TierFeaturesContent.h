#pragma once

#include "core/i18n/Localized.h"

#include <QString>
#include <QStringList>

#include <map>

namespace lumivra {

// Feature lines of one role's tier cards, keyed by the tier's stored name
// ("free" ... "platinum"); a tier without an entry lists nothing.
using TierFeatureLines = std::map<QString, QStringList>;

// The feature lists of every role that has any (parent, school and admin have none).
struct TierFeaturesContent {
    TierFeatureLines student;
    TierFeatureLines teacher;
    TierFeatureLines agent;
};

// Keyed by language code; "en" is always present.
const LocalizedMap<TierFeaturesContent> &tierFeaturesContent();

} // namespace lumivra
