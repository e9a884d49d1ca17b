#pragma once

#include "core/theme/ParticleKind.h"
#include "core/theme/SeasonalParticles.h"

#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QSizeF>

#include <vector>

class QPainter;

namespace lumivra {

// Draws the 18 particles of a seasonal kind in one pass, and tells which areas a frame touches.
class SeasonalOverlayPainter {
public:
    void setKind(ParticleKind kind);
    ParticleKind kind() const { return m_kind; }
    const std::vector<SeasonalParticle> &particles() const { return m_particles; }

    // Paints the particles that touch `area` (all of them when it is empty).
    void paint(QPainter &painter, QSizeF size, double t, const QRegion &area = {}) const;
    // The areas covered by the visible particles at t (whole pixels, with a margin for smoothing).
    QRegion coveredRegion(QSizeF size, double t) const;
    // Per particle, the rect covering where it was at `from` and where it is at `to`.
    std::vector<QRect> changedRects(QSizeF size, double from, double to) const;

private:
    ParticleKind m_kind = ParticleKind::none;
    std::vector<SeasonalParticle> m_particles;
    std::vector<QPainterPath> m_shapes;

    // Each particle's shape rasterised once at the screen's pixel ratio: a frame then copies
    // small pictures instead of filling antialiased paths.
    struct Sprite {
        QPixmap pixmap;
        QPointF topLeft;
    };
    void prepareSprites(qreal devicePixelRatio) const;
    QRect particleRect(const SeasonalParticle &particle, const SeasonalParticlePose &pose, QSizeF size) const;
    mutable std::vector<Sprite> m_sprites;
    mutable qreal m_spritesRatio = 0;
};

} // namespace lumivra
