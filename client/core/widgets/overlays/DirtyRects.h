#pragma once

#include <QRect>
#include <QRegion>

#include <vector>

namespace lumivra {

// The union of many small rects, merged pairwise: adding a few hundred particle rects one by one
// to a QRegion costs time quadratic in their number, a frame's worth of it at 30 frames a second.
QRegion uniteRects(std::vector<QRect> rects);

} // namespace lumivra
