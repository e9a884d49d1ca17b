#pragma once

#include "features/student/beliefs/data/BeliefReason.h"

#include <QString>

namespace lumivra {

// The Material icon of each kind of reason: foundation, shield, roof.
inline QString reasonIconName(ReasonType type)
{
    switch (type) {
    case ReasonType::PastExperience:
        return QStringLiteral("foundation");
    case ReasonType::Affirmation:
        return QStringLiteral("shield");
    case ReasonType::Expectation:
        return QStringLiteral("roofing");
    }
    return {};
}

} // namespace lumivra
