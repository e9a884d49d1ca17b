#pragma once

#include <QString>

namespace lumivra {

// The most a teacher or parent gives one student in one award; the server
// refuses more.
inline constexpr int MaxAwardXp = 100;

// The custom award's amount field read: a whole number from 1 to MaxAwardXp
// (surrounding spaces allowed) is an amount; anything else is a problem.
struct CustomXp {
    enum class Problem { None, NotAnAmount, TooMuch };
    int amount = 0;
    Problem problem = Problem::NotAnAmount;

    friend bool operator==(const CustomXp &, const CustomXp &) = default;
};

CustomXp readCustomXp(const QString &text);

// The trimmed reason, or `fallback` when it is blank.
QString customRewardReason(const QString &reason, const QString &fallback);

} // namespace lumivra
