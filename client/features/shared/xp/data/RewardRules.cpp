/*
 * Parses the custom award's amount text into a CustomXp and picks the reason sent with a custom
 * award. readCustomXp checks the whole-number pattern, strips the sign and leading zeros, then
 * bounds what is left by length and by MaxAwardXp.
 */
#include "features/shared/xp/data/RewardRules.h"

#include <QRegularExpression>

namespace lumivra {

CustomXp readCustomXp(const QString &text)
{
    // Digits only, so that a long number is "too much" rather than "not a number".
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch()) {
        return {};
    }
    QString digits = trimmed;
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+'))) {
        digits.remove(0, 1);
    }
    // One zero is always kept, so "007" becomes "7" and passes the length check, while "000"
    // becomes "0" and is refused below.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) {
        digits.remove(0, 1);
    }
    // A minus sign or a zero returns the default, NotAnAmount, even for "-500"; only positive
    // numbers can be TooMuch.
    if (negative || digits == QLatin1String("0")) {
        return {};
    }
    // The length test comes first so toInt never reads a number too long for int; "1000" fails by
    // length and "150" by value.
    if (digits.size() > 3 || digits.toInt() > MaxAwardXp) {
        return {0, CustomXp::Problem::TooMuch};
    }
    return {digits.toInt(), CustomXp::Problem::None};
}

QString customRewardReason(const QString &reason, const QString &fallback)
{
    const QString trimmed = reason.trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

} // namespace lumivra
