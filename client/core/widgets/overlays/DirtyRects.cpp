/*
 * Unites rects as a balanced tree. Each round unites neighbours in pairs and carries an odd one
 * over, so 5 regions become 3, then 2, then 1.
 */
#include "core/widgets/overlays/DirtyRects.h"

#include <utility>

namespace lumivra {

QRegion uniteRects(std::vector<QRect> rects)
{
    std::vector<QRegion> level;
    level.reserve(rects.size());
    for (const QRect &rect : rects) {
        if (!rect.isEmpty()) {
            level.emplace_back(rect);
        }
    }
    if (level.empty()) {
        // All rects were empty or none were given.
        return {};
    }
    while (level.size() > 1) {
        std::vector<QRegion> next;
        next.reserve((level.size() + 1) / 2);
        for (std::size_t i = 0; i + 1 < level.size(); i += 2) {
            next.push_back(level[i].united(level[i + 1]));
        }
        if (level.size() % 2 == 1) {
            // The odd one out goes into the next round unchanged.
            next.push_back(std::move(level.back()));
        }
        level = std::move(next);
    }
    return level.front();
}

} // namespace lumivra
