#include "core/widgets/overlays/SeasonalOverlayPainter.h"

#include <QPainter>

#include <cmath>

namespace lumivra {

void SeasonalOverlayPainter::setKind(ParticleKind kind)
{
    if (kind == m_kind) {
        return;
    }
    m_kind = kind;
    m_particles = buildSeasonalParticles(kind);
    m_shapes.clear();
    for (const SeasonalParticle &particle : m_particles) {
        m_shapes.push_back(seasonalParticleShape(kind, particle.size));
    }
}

void SeasonalOverlayPainter::paint(QPainter &painter, QSizeF size, double t) const
{
    if (m_particles.empty()) {
        return;
    }
    const QColor color = particleColor(m_kind);
    const bool stroked = seasonalShapeIsStroked(m_kind);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (stroked) {
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
    }
    const QTransform base = painter.transform();
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        const SeasonalParticle &particle = m_particles[i];
        const SeasonalParticlePose pose = seasonalParticlePose(particle, t);
        if (pose.opacity <= 0) {
            continue;
        }
        QTransform transform = base;
        transform.translate(pose.x * size.width(), pose.q * size.height());
        transform.rotateRadians(pose.rotation);
        painter.setTransform(transform);
        painter.setOpacity(pose.opacity);
        if (stroked) {
            painter.setPen(QPen(color, seasonalStrokeWidth(particle.size), Qt::SolidLine, Qt::FlatCap));
            painter.drawPath(m_shapes[i]);
        } else {
            painter.drawPath(m_shapes[i]);
        }
    }
    painter.restore();
}

QRegion SeasonalOverlayPainter::coveredRegion(QSizeF size, double t) const
{
    QRegion region;
    for (const SeasonalParticle &particle : m_particles) {
        const SeasonalParticlePose pose = seasonalParticlePose(particle, t);
        if (pose.opacity <= 0) {
            continue;
        }
        const double reach = particle.size * 0.56 + 2;
        const double cx = pose.x * size.width();
        const double cy = pose.q * size.height();
        region += QRect(static_cast<int>(std::floor(cx - reach)), static_cast<int>(std::floor(cy - reach)),
                        static_cast<int>(std::ceil(2 * reach)) + 1, static_cast<int>(std::ceil(2 * reach)) + 1);
    }
    return region;
}

} // namespace lumivra
