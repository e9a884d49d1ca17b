/*
 * Parses one commission_ledger row from JSON with lenient number and date handling, and formats
 * dollar amounts for display.
 */
#include "features/agent/commission/CommissionRow.h"

#include <stdexcept>

namespace lumivra {

namespace {

// Numeric columns may arrive as JSON numbers or as decimal text.
double amountOf(const QJsonValue &value)
{
    if (value.isString()) {
        // Text such as "12.50" converts to 12.5; unreadable text converts to 0.
        return value.toString().toDouble();
    }
    return value.toDouble();
}

std::optional<QDateTime> timestampOf(const QJsonValue &value)
{
    if (!value.isString() || value.toString().isEmpty()) {
        return std::nullopt;
    }
    // Timestamps with fractional seconds parse first; the plain ISO form is the second try.
    QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        parsed = QDateTime::fromString(value.toString(), Qt::ISODate);
    }
    return parsed; // present even when unreadable: the row was paid
}

} // namespace

CommissionRow CommissionRow::fromJson(const QJsonObject &json)
{
    // A present but null id is rejected the same way as a missing one.
    if (!json.contains(QStringLiteral("id")) || json.value(QStringLiteral("id")).isNull()) {
        throw std::invalid_argument("A commission row without an id");
    }
    CommissionRow row;
    const QString name =
        json.value(QStringLiteral("subscriber")).toObject().value(QStringLiteral("display_name")).toString();
    row.subscriberName = name.isEmpty() ? QStringLiteral("Subscriber") : name;
    // left(10) keeps the date part, so "2025-03-01T00:00:00" and "2025-03-01" both parse to 1
    // March 2025.
    row.periodMonth = QDate::fromString(json.value(QStringLiteral("period_month")).toString().left(10), Qt::ISODate);
    row.grossAmount = amountOf(json.value(QStringLiteral("gross_amount")));
    row.commissionAmount = amountOf(json.value(QStringLiteral("commission_amount")));
    row.isSubAgentBonus = json.value(QStringLiteral("is_sub_agent_bonus")).toBool(false);
    row.paidAt = timestampOf(json.value(QStringLiteral("paid_at")));
    return row;
}

QString formatDollars(double amount)
{
    // Fixed at two decimals: 12.5 gives "$12.50" and -3 gives "$-3.00".
    return QStringLiteral("$") + QString::number(amount, 'f', 2);
}

} // namespace lumivra
