#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra {

// One entry of the agent's commission ledger ("commission_ledger").
struct CommissionRow {
    QString subscriberName;
    QDate periodMonth;
    double grossAmount = 0;
    double commissionAmount = 0;
    bool isSubAgentBonus = false;
    std::optional<QDateTime> paidAt;

    // Defaults for absent columns ("Subscriber" when the subscriber's profile is
    // gone). Throws std::invalid_argument when "id" is missing.
    static CommissionRow fromJson(const QJsonObject &json);
};

// "$" and the amount with two decimals.
QString formatDollars(double amount);

} // namespace lumivra
