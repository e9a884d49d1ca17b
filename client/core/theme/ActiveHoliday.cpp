/*
 * Picks the holiday whose date window contains a day, among those allowed for the device's country
 * and region. It prefers the lower rank, then the window that ends first.
 */
#include "core/theme/ActiveHoliday.h"

#include "core/theme/HolidayDef.h"

namespace lumivra {

namespace {

bool placeAllowed(const std::optional<QSet<QString>> &allowed, const std::optional<QString> &code)
{
    if (!allowed) {
        return true;
    }
    // A restricted list needs a known code; the device code is upper-cased, so "us" matches an
    // entry of "US".
    return code && allowed->contains(code->toUpper());
}

struct Candidate {
    const HolidayDef *def;
    QDate end;
};

} // namespace

std::optional<HolidayPack> activeHolidayFor(QDate today, const std::optional<QString> &countryCode,
                                            const std::optional<QString> &regionCode)
{
    std::optional<Candidate> best;
    for (const HolidayDef &def : holidayDefs()) {
        if (!placeAllowed(def.countries, countryCode) || !placeAllowed(def.regions, regionCode)) {
            continue;
        }
        // Windows can cross the year end: on 1 January, New Year's matching window is the one
        // built for the previous year.
        for (int year : {today.year() - 1, today.year()}) {
            const HolidayWindow window = def.window(year);
            if (!window.contains(today)) {
                continue;
            }
            // Strict comparisons keep the earlier definition on a full tie. For 30 October in the
            // US, Halloween (ends 1 November) beats Día de Muertos (ends 2 November).
            const bool better = !best || def.rank < best->def->rank
                || (def.rank == best->def->rank && window.end < best->end);
            if (better) {
                best = Candidate{&def, window.end};
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best->def->holiday;
}

std::optional<HolidayPack> activeHolidayFor(const QDateTime &moment, const std::optional<QString> &countryCode,
                                            const std::optional<QString> &regionCode)
{
    return activeHolidayFor(moment.toLocalTime().date(), countryCode, regionCode);
}

} // namespace lumivra
