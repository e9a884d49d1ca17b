#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace lumivra::widgets {

// The current tab's glow: a soft shadow in `color` around a rounded rectangle
// (theme_radius::pill), spread outwards by `spread` and fading over `blur`.
void paintNavGlow(QPainter &painter, const QRectF &rect, const QColor &color, double blur = 24, double spread = 2);

} // namespace lumivra::widgets
