#include "features/shared/xp/data/RewardRules.h"

namespace lumivra {

std::optional<int> customXpAmount(const QString &text)
{
    bool ok = false;
    const int amount = text.trimmed().toInt(&ok, 10);
    if (!ok || amount <= 0) {
        return std::nullopt;
    }
    return amount;
}

QString customRewardReason(const QString &reason, const QString &fallback)
{
    const QString trimmed = reason.trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

} // namespace lumivra
