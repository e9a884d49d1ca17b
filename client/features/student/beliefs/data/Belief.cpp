/*
 * Builds a Belief from one row. If "belief_reasons" is missing, toArray yields an empty array, so
 * reasonCount is 0.
 */
#include "features/student/beliefs/data/Belief.h"

#include <QJsonArray>

namespace lumivra {

Belief Belief::fromJson(const QJsonObject &json)
{
    Belief belief;
    belief.id = json.value(QStringLiteral("id")).toString();
    belief.title = json.value(QStringLiteral("title")).toString();
    belief.reasonCount = static_cast<int>(json.value(QStringLiteral("belief_reasons")).toArray().size());
    return belief;
}

} // namespace lumivra
