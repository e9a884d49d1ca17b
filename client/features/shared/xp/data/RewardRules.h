#pragma once

#include <QString>

#include <optional>

namespace lumivra {

// The custom award's amount: the trimmed text as a whole number above 0
// (no upper limit); nothing otherwise.
std::optional<int> customXpAmount(const QString &text);

// The trimmed reason, or `fallback` when it is blank.
QString customRewardReason(const QString &reason, const QString &fallback);

} // namespace lumivra
