#pragma once

#include "core/auth/SubscriptionTier.h"

#include <QColor>
#include <utility>

namespace lumivra {

// The left-to-right gradient that gives each plan its colour on the student's badge.
std::pair<QColor, QColor> studentTierGradient(SubscriptionTier tier);

} // namespace lumivra
