#pragma once

#include "core/state/AsyncHolder.h"
#include "features/school/billing/data/SeatInfo.h"

#include <QUrl>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The school's seats and their checkout (stateless).
class SchoolBillingRepository final {
public:
    // The school's row; no row reads as 0 bought, 0 taken.
    QCoro::Task<SeatInfo> fetchSeats(QString schoolId) const;
    // The checkout page for `seats` more seats per "month" or "year". A failure
    // without an "error" text carries an empty message.
    QCoro::Task<QUrl> buySeatsCheckoutUrl(int seats, QString interval) const;
};

const SchoolBillingRepository &schoolBillingRepositoryProvider();

using SchoolSeatsHolder = AsyncHolder<SeatInfo>;

// The signed-in school's seats (0 and 0 when nobody is signed in); cached
// until the billing screen is pulled down or the user changes.
SchoolSeatsHolder &schoolSeatsProvider();

} // namespace lumivra
