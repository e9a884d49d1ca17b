/*
 * Picks the seasonal theme pack from a date's month, swapping the seasons for the southern
 * hemisphere.
 */
#include "core/theme/SeasonalPack.h"

namespace lumivra {

ThemePack seasonalPackFor(QDate date, const QString &hemisphere)
{
    // Only an exact, case-sensitive "S" counts as south; "s" or an empty string reads as north.
    const bool south = hemisphere == QStringLiteral("S");
    switch (date.month()) {
    case 3: case 4: case 5: return south ? ThemePack::autumn : ThemePack::spring;
    case 6: case 7: case 8: return south ? ThemePack::winter : ThemePack::summer;
    case 9: case 10: case 11: return south ? ThemePack::spring : ThemePack::autumn;
    // Covers December, January and February, and any other month number.
    default: return south ? ThemePack::summer : ThemePack::winter;
    }
}

} // namespace lumivra
