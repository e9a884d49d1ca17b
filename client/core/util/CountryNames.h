#pragma once

#include <QString>

namespace lumivra {

// The common English short name of an ISO 3166-1 alpha-2 code ("GB" → "United
// Kingdom"); a code missing from the table is returned unchanged.
QString countryName(const QString &code);
int countryNameCount();

} // namespace lumivra
