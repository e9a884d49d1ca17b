#pragma once

#include "core/theme/HolidayPack.h"

#include <QPixmap>
#include <QSizeF>
#include <QString>

namespace lumivra {

// The vector pictures of a holiday, rendered into pixmaps on demand.
namespace holiday_art {

inline constexpr double topAspect = 40.0 / 9.0;
inline constexpr double bottomAspect = 40.0 / 17.0;

// ":/assets/images/holidays/<key>/<name>.svg"
QString picturePath(HolidayPack holiday, const QString &name);

// The picture stretched to `size` logical pixels at the given device pixel ratio; a transparent
// pixmap when the picture is missing.
QPixmap render(HolidayPack holiday, const QString &name, QSizeF size, qreal devicePixelRatio);

} // namespace holiday_art

} // namespace lumivra
