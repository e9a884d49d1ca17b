#pragma once

#include "core/theme/ThemePack.h"

#include <QDate>
#include <QString>

namespace lumivra {

// The pack of a date's month: "S" flips the seasons, any other value reads as north.
ThemePack seasonalPackFor(QDate date, const QString &hemisphere);

} // namespace lumivra
