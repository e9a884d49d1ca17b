/*
 * Declares the commission ledger's per-language texts and the accessor returning the one shared
 * map of them.
 */
#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the commission ledger.
struct CommissionLedgerContent {
    QString title;
    QString empty;
    QString loadFailed;
    QString bonusPrefix;
    QString grossPrefix;
    QString paid;
    QString pending;
};

const LocalizedMap<CommissionLedgerContent> &commissionLedgerContent();

} // namespace lumivra
