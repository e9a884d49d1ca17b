/*
 * Converts HolidayPack values to their table index, and to and from the camelCase names stored as
 * the user's override.
 */
#include "core/theme/HolidayPack.h"

namespace lumivra {

int holidayIndex(HolidayPack holiday)
{
    // This is the declaration position, from christmas at 0 to diaDeMuertos at 10; the HolidayDef
    // rows and the HolidayContent names rely on this order.
    return static_cast<int>(holiday);
}

QString holidayPackName(HolidayPack holiday)
{
    switch (holiday) {
    case HolidayPack::christmas: return QStringLiteral("christmas");
    case HolidayPack::halloween: return QStringLiteral("halloween");
    case HolidayPack::independenceDay: return QStringLiteral("independenceDay");
    case HolidayPack::easter: return QStringLiteral("easter");
    case HolidayPack::thanksgiving: return QStringLiteral("thanksgiving");
    case HolidayPack::newYear: return QStringLiteral("newYear");
    case HolidayPack::valentines: return QStringLiteral("valentines");
    case HolidayPack::stPatricks: return QStringLiteral("stPatricks");
    case HolidayPack::hanukkah: return QStringLiteral("hanukkah");
    case HolidayPack::mardiGras: return QStringLiteral("mardiGras");
    case HolidayPack::diaDeMuertos: return QStringLiteral("diaDeMuertos");
    }
    // Reached only for a value outside the enumerators, and gives an empty name.
    return {};
}

std::optional<HolidayPack> holidayPackFromName(const QString &name)
{
    // An exact, case-sensitive match over all eleven packs; "Christmas" or the key
    // "independence_day" both give nullopt.
    for (HolidayPack holiday : allHolidayPacks) {
        if (holidayPackName(holiday) == name) {
            return holiday;
        }
    }
    return std::nullopt;
}

} // namespace lumivra
