/*
 * Builds a RewardStudent from a profile object; a missing or non-string id or display_name becomes
 * an empty string.
 */
#include "features/shared/xp/data/RewardStudent.h"

namespace lumivra {

RewardStudent RewardStudent::fromJson(const QJsonObject &profile)
{
    RewardStudent student;
    student.id = profile.value(QStringLiteral("id")).toString();
    student.displayName = profile.value(QStringLiteral("display_name")).toString();
    return student;
}

} // namespace lumivra
