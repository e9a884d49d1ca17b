/*
 * Parses seat counts from a row, prices one seat by interval, and reads the seats field.
 */
#include "features/school/billing/data/SeatInfo.h"

namespace lumivra {

SeatInfo SeatInfo::fromJson(const QJsonObject &json)
{
    return {.seatLimit = json.value(QLatin1String("seat_limit")).toInt(0),
            .seatsUsed = json.value(QLatin1String("seats_used")).toInt(0)};
}

double seatPrice(const QString &interval)
{
    return interval == QLatin1String("year") ? kSeatPricePerYear : kSeatPricePerMonth;
}

int seatsToBuy(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are allowed: " 7 " gives 7, but "7.5" and "" give 0.
    const int seats = text.trimmed().toInt(&ok);
    return ok ? seats : 0;
}

} // namespace lumivra
