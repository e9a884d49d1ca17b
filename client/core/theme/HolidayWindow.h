#pragma once

#include <QDate>

namespace lumivra {

// The days of one occurrence of a holiday, both ends included.
struct HolidayWindow {
    QDate start;
    QDate end;

    bool contains(QDate day) const { return day >= start && day <= end; }
    bool operator==(const HolidayWindow &) const = default;
};

} // namespace lumivra
