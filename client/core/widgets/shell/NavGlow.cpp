/*
 * Paints a soft glow around a rounded rectangle using stacked translucent layers instead of a real
 * blur.
 */
#include "core/widgets/shell/NavGlow.h"

#include "core/theme/ThemeMetrics.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace lumivra::widgets {

void paintNavGlow(QPainter &painter, const QRectF &rect, const QColor &color, double blur, double spread)
{
    constexpr double kRadius = theme_radius::pill;
    // Stacked translucent rounded rectangles, widest first, approximate a
    // gaussian shadow whose centre reaches the colour's own opacity.
    constexpr int kLayers = 12;
    // Each layer gets alpha 1 − (1 − a)^(1/12), so the twelve layers stacked at the centre add up
    // to alpha a. For a = 0.55, each layer is about 0.064.
    const double layerAlpha = 1.0 - std::pow(1.0 - color.alphaF(), 1.0 / kLayers);
    QColor layer = color;
    layer.setAlphaF(layerAlpha);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(layer);
    for (int i = kLayers - 1; i >= 0; --i) {
        // The layers grow from `spread` out to `spread + blur/2`. With the defaults of 24 and 2,
        // that runs from 14 pixels on the widest layer down to 2 on the narrowest.
        const double grow = spread + blur / 2.0 * i / (kLayers - 1);
        const QRectF r = rect.adjusted(-grow, -grow, grow, grow);
        // The corner radius grows with the layer so each outline stays parallel to the pill.
        painter.drawRoundedRect(r, kRadius + grow, kRadius + grow);
    }
    painter.restore();
}

} // namespace lumivra::widgets
