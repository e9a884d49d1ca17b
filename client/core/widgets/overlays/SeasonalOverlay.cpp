/*
 * Runs the seasonal particle layer as an animated overlay. setPack picks the particle kind for a
 * theme pack. advance moves the shown time and repaints only the rects that particles left or
 * entered. paintEvent hands the damaged region to the painter, which holds all particle state.
 */
#include "core/widgets/overlays/SeasonalOverlay.h"

#include "core/widgets/overlays/DirtyRects.h"

#include "core/theme/ThemePackStyle.h"

#include <QPainter>
#include <QPaintEvent>

namespace lumivra {

SeasonalOverlay::SeasonalOverlay(QWidget *parent) : AnimatedOverlay(parent)
{
    setObjectName(QStringLiteral("SeasonalOverlay"));
}

void SeasonalOverlay::setPack(ThemePack pack)
{
    m_pack = pack;
    const ParticleKind kind = themePackStyle(pack).particles;
    // Particles are rebuilt only on a real kind change, so two packs that share a kind keep the
    // current field; updateRunning is still called every time.
    if (kind != m_painter.kind()) {
        m_painter.setKind(kind);
        update();
    }
    updateRunning();
}

bool SeasonalOverlay::hasMotion() const
{
    return !m_painter.particles().empty();
}

void SeasonalOverlay::advance(double t)
{
    const QSizeF area = size();
    // Each rect joins where a particle was at the last shown time and where it is at t, so the old
    // image is erased and the new one drawn.
    const QRegion dirty = uniteRects(m_painter.changedRects(area, m_shownTime, t));
    m_shownTime = t;
    if (!dirty.isEmpty()) {
        update(dirty);
    }
}

void SeasonalOverlay::paintEvent(QPaintEvent *event)
{
    if (m_painter.particles().empty()) {
        return;
    }
    QPainter painter(this);
    m_painter.paint(painter, size(), m_shownTime, event->region());
}

void SeasonalOverlay::resizeEvent(QResizeEvent *event)
{
    AnimatedOverlay::resizeEvent(event);
    // Particle positions scale with width and height, so a new size moves every particle and the
    // whole overlay is repainted.
    update();
}

} // namespace lumivra
