#pragma once

#include "core/state/AsyncHolder.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The school's seats: bought (`seatLimit`) and taken (`seatsUsed`); 0 when missing.
struct SeatInfo {
    int seatLimit = 0;
    int seatsUsed = 0;

    [[nodiscard]] int remaining() const { return seatLimit - seatsUsed; }
    static SeatInfo fromJson(const QJsonObject &row);
};

// A seat costs the Platinum rate: 13 US dollars a month or 130 a year.
double seatPrice(const QString &interval);

class SchoolBillingRepository {
public:
    // "stripe-seat-checkout": the address of the payment page for `seats` seats.
    QCoro::Task<QUrl> buySeatsCheckoutUrl(int seats, QString interval) const;
};

const SchoolBillingRepository &schoolBillingRepositoryProvider();

using SchoolSeatsHolder = AsyncHolder<SeatInfo>;
// The signed-in school's seats ("schools" row; 0 and 0 without one or signed out).
SchoolSeatsHolder &schoolSeatsProvider();

} // namespace lumivra
