#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the Reward XP screen. Placeholders: "{scope}" (always the English
// scope text), "{amount}", "{count}", "{error}", "{max}" (the most XP one award gives).
struct RewardXpContent {
    QString title;
    QString selectFirst;
    QString awardedMessage;
    QString invalidAmount;
    QString tooMuchXp;
    QString awardTo;
    QString noStudents;
    QString loadFailed;
    QString customTitle;
    QString customHint;
    QString reasonLabel;
    QString customButton;
    QString customDefaultReason;
};

const LocalizedMap<RewardXpContent> &rewardXpContent();

// The custom amount field's label, the same in every language.
inline const QString kRewardXpFieldLabel = QStringLiteral("XP");

} // namespace lumivra
