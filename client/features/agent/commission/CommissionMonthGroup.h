#pragma once

#include "features/agent/commission/CommissionRow.h"

#include <QList>
#include <QString>

namespace lumivra {

// The ledger rows of one calendar month with their commission total.
struct CommissionMonthGroup {
    QString key; // English month name and year, e.g. "March 2025"
    double total = 0;
    QList<CommissionRow> rows;
};

// The English month name and year of `month`.
QString commissionMonthKey(const QDate &month);
// Groups by month in the order of each month's first row; rows keep their order.
QList<CommissionMonthGroup> groupCommissionByMonth(const QList<CommissionRow> &rows);

} // namespace lumivra
