#pragma once

#include <QString>

namespace lumivra::functions::account {

// "S" for countries whose people live mostly south of the equator (by where
// the capital lies), "N" for every other country code.
QString hemisphereOfCountry(const QString &countryCode);

} // namespace lumivra::functions::account
