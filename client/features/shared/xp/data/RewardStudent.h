#pragma once

#include <QJsonObject>
#include <QString>

namespace lumivra {

// A student the signed-in teacher or parent may award XP to.
struct RewardStudent {
    QString id;
    QString displayName; // empty when the profile has none

    static RewardStudent fromJson(const QJsonObject &profile);

    friend bool operator==(const RewardStudent &, const RewardStudent &) = default;
};

} // namespace lumivra
