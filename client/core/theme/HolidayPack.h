#pragma once

#include <QString>

#include <array>
#include <optional>

namespace lumivra {

// The holidays in calendar order, which is also the order of evaluation and of the picker rows.
enum class HolidayPack {
    christmas,
    halloween,
    independenceDay,
    easter,
    thanksgiving,
    newYear,
    valentines,
    stPatricks,
    hanukkah,
    mardiGras,
    diaDeMuertos,
};

inline constexpr std::array<HolidayPack, 11> allHolidayPacks{
    HolidayPack::christmas, HolidayPack::halloween, HolidayPack::independenceDay, HolidayPack::easter,
    HolidayPack::thanksgiving, HolidayPack::newYear, HolidayPack::valentines, HolidayPack::stPatricks,
    HolidayPack::hanukkah, HolidayPack::mardiGras, HolidayPack::diaDeMuertos};

// How the active holiday is chosen.
enum class HolidayMode { autoMode, off, manual };

int holidayIndex(HolidayPack holiday);
QString holidayPackName(HolidayPack holiday);
std::optional<HolidayPack> holidayPackFromName(const QString &name);

} // namespace lumivra
