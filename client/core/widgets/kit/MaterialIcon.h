#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace lumivra::widgets {

// Icons drawn from the Material Icons font by their ligature names
// ("home", "school", "assignment", "stars", "settings", ...).
QPixmap materialPixmap(const QString &name, const QColor &color, int size = 24, qreal devicePixelRatio = 1.0);
QIcon materialIcon(const QString &name, const QColor &color, int size = 24);
// The font family, registered on first use (empty if the font is missing).
QString materialIconFamily();

} // namespace lumivra::widgets
