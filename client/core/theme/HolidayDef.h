#pragma once

#include "core/theme/HolidayPack.h"
#include "core/theme/HolidayWindow.h"

#include <QColor>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace lumivra {

// One holiday of the calendar: asset key, backdrop colours, date window and where it shows by itself.
struct HolidayDef {
    HolidayPack holiday;
    QString key;
    QColor primaryColor;
    QColor accentColor;
    HolidayWindow (*window)(int year);
    std::optional<QSet<QString>> countries;
    std::optional<QSet<QString>> regions;
    int rank = 0; // lower wins when windows overlap
};

// In calendar order (the order of `HolidayPack`).
const std::vector<HolidayDef> &holidayDefs();
const HolidayDef &holidayDef(HolidayPack holiday);

} // namespace lumivra
