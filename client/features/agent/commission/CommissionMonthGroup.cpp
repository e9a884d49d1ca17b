/*
 * Turns a ledger row's period date into an English month key and gathers the rows under one group
 * per key, with a running commission total.
 */
#include "features/agent/commission/CommissionMonthGroup.h"

#include <algorithm>
#include <array>

namespace lumivra {

QString commissionMonthKey(const QDate &month)
{
    // Always English, whatever the interface language.
    static const std::array<QString, 12> names{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    // A row whose period_month failed to parse gets an empty key, so all such rows share one
    // group.
    if (!month.isValid()) {
        return QString();
    }
    // month() runs from 1 to 12, giving indexes 0 to 11: 2025-03-01 gives "March 2025".
    return names.at(static_cast<std::size_t>(month.month() - 1)) + QLatin1Char(' ') + QString::number(month.year());
}

QList<CommissionMonthGroup> groupCommissionByMonth(const QList<CommissionRow> &rows)
{
    QList<CommissionMonthGroup> groups;
    for (const CommissionRow &row : rows) {
        const QString key = commissionMonthKey(row.periodMonth);
        // Lookup is by key across all groups, so a month whose rows are not adjacent still ends up
        // in a single group.
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&key](const CommissionMonthGroup &group) { return group.key == key; });
        if (found == groups.end()) {
            groups.append(CommissionMonthGroup{key, 0, {}});
            found = std::prev(groups.end());
        }
        found->total += row.commissionAmount;
        found->rows.append(row);
    }
    return groups;
}

} // namespace lumivra
