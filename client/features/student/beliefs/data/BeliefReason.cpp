/*
 * Converts between the reason enum and its stored key, and reads reason rows field by field. A
 * missing field becomes an empty string.
 */
#include "features/student/beliefs/data/BeliefReason.h"

namespace lumivra {

QString reasonTypeKey(ReasonType type)
{
    switch (type) {
    case ReasonType::PastExperience:
        return QStringLiteral("past_experience");
    case ReasonType::Affirmation:
        return QStringLiteral("affirmation");
    case ReasonType::Expectation:
        return QStringLiteral("expectation");
    }
    // Reached only for a value outside the three enumerators. It gives an empty key.
    return {};
}

BeliefReason BeliefReason::fromJson(const QJsonObject &json)
{
    BeliefReason reason;
    reason.id = json.value(QStringLiteral("id")).toString();
    reason.type = json.value(QStringLiteral("type")).toString();
    reason.body = json.value(QStringLiteral("body")).toString();
    return reason;
}

} // namespace lumivra
