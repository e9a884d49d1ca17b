#pragma once

#include <QJsonObject>
#include <QString>

namespace lumivra {

// The school's seats: bought and taken. Remaining may be negative when more
// are taken than bought; it is shown as it is.
struct SeatInfo {
    int seatLimit = 0;
    int seatsUsed = 0;

    [[nodiscard]] int remaining() const { return seatLimit - seatsUsed; }
    // From a "schools" row; absent columns count 0.
    static SeatInfo fromJson(const QJsonObject &json);

    friend bool operator==(const SeatInfo &, const SeatInfo &) = default;
};

inline constexpr double kSeatPricePerMonth = 13;
inline constexpr double kSeatPricePerYear = 130;

// The price of one seat for "month" or "year", in US dollars (shown only; the
// server charges its own price).
double seatPrice(const QString &interval);
// The seats field read as a whole number; anything else counts 0.
int seatsToBuy(const QString &text);

} // namespace lumivra
