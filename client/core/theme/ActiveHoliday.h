#pragma once

#include "core/theme/HolidayPack.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace lumivra {

// The holiday to show on a local date for a device location, or none. Country and region codes
// compare case-insensitively; a holiday limited to places never shows while the place is unknown.
std::optional<HolidayPack> activeHolidayFor(QDate date, const std::optional<QString> &countryCode,
                                            const std::optional<QString> &regionCode);
std::optional<HolidayPack> activeHolidayFor(const QDateTime &moment, const std::optional<QString> &countryCode,
                                            const std::optional<QString> &regionCode);

} // namespace lumivra
