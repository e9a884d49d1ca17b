#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QString>

namespace lumivra {

// The tier's English name ("Free" ... "Platinum"), shown untranslated in every language.
QString tierDisplayName(SubscriptionTier tier);

} // namespace lumivra
