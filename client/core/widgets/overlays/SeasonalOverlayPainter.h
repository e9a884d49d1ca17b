#pragma once

#include "core/theme/ParticleKind.h"
#include "core/theme/SeasonalParticles.h"

#include <QPainterPath>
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

    void paint(QPainter &painter, QSizeF size, double t) const;
    // The areas covered by the visible particles at t (whole pixels, with a margin for smoothing).
    QRegion coveredRegion(QSizeF size, double t) const;

private:
    ParticleKind m_kind = ParticleKind::none;
    std::vector<SeasonalParticle> m_particles;
    std::vector<QPainterPath> m_shapes;
};

} // namespace lumivra
