/*
 * Builds, rasterises and draws a seasonal kind's particles, and computes the pixel rects they
 * touch. setKind builds the particles and their outline paths. The first paint at a device pixel
 * ratio turns each path into a sprite pixmap, and later paints only transform and copy those
 * sprites. changedRects and particleRect use the same pose function as paint, so the areas they
 * report match what paint draws.
 */
#include "core/widgets/overlays/SeasonalOverlayPainter.h"

#include "core/widgets/overlays/DirtyRects.h"

#include <QPainter>

#include <cmath>

namespace lumivra {

void SeasonalOverlayPainter::setKind(ParticleKind kind)
{
    // With the same kind, the method returns early so the particles and cached sprites survive.
    if (kind == m_kind) {
        return;
    }
    m_kind = kind;
    m_particles = buildSeasonalParticles(kind);
    m_shapes.clear();
    m_sprites.clear();
    // Clearing the sprites and zeroing the ratio makes prepareSprites rebuild them at the next
    // paint.
    m_spritesRatio = 0;
    for (const SeasonalParticle &particle : m_particles) {
        // m_shapes stays index-aligned with m_particles, and the sprites are built from it by
        // index.
        m_shapes.push_back(seasonalParticleShape(kind, particle.size));
    }
}

void SeasonalOverlayPainter::prepareSprites(qreal devicePixelRatio) const
{
    // Sprites are rebuilt only when the pixel ratio changes or their count no longer matches the
    // particles, as after setKind.
    if (m_spritesRatio == devicePixelRatio && m_sprites.size() == m_particles.size()) {
        return;
    }
    const QColor color = particleColor(m_kind);
    const bool stroked = seasonalShapeIsStroked(m_kind);
    m_sprites.clear();
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        const double pen = stroked ? seasonalStrokeWidth(m_particles[i].size) : 0;
        // Half the pen outside the outline, and a pixel for the smoothed edge.
        const QRectF bounds = m_shapes[i].boundingRect().adjusted(-pen / 2 - 1, -pen / 2 - 1, pen / 2 + 1, pen / 2 + 1);
        // The size is in device pixels, plus one so that rounding down never clips an edge. For
        // example, a 10.5×10.5 box at ratio 2 gives 21×21, and the pixmap is 22×22.
        QPixmap pixmap((bounds.size() * devicePixelRatio).toSize() + QSize(1, 1));
        pixmap.setDevicePixelRatio(devicePixelRatio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Shifting by the negative top-left puts the bounds at the pixmap origin; that top-left is
        // stored so paint can put the sprite back around the particle's origin.
        painter.translate(-bounds.topLeft());
        if (stroked) {
            painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::FlatCap));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
        }
        painter.drawPath(m_shapes[i]);
        m_sprites.push_back(Sprite{pixmap, bounds.topLeft()});
    }
    m_spritesRatio = devicePixelRatio;
}

void SeasonalOverlayPainter::paint(QPainter &painter, QSizeF size, double t, const QRegion &area) const
{
    if (m_particles.empty()) {
        return;
    }
    // A painter with no device falls back to ratio 1.
    prepareSprites(painter.device() ? painter.device()->devicePixelRatio() : 1.0);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Each particle's transform starts from the painter's existing transform, so an outer offset
    // or scale still applies.
    const QTransform base = painter.transform();
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        const SeasonalParticle &particle = m_particles[i];
        const SeasonalParticlePose pose = seasonalParticlePose(particle, t);
        // Particles that are invisible are skipped. With a non-empty area, particles whose rect
        // misses it are skipped too; an empty area draws them all.
        if (pose.opacity <= 0 || (!area.isEmpty() && !area.intersects(particleRect(particle, pose, size)))) {
            continue;
        }
        QTransform transform = base;
        // The pose's x and q are fractions of the width and height.
        transform.translate(pose.x * size.width(), pose.q * size.height());
        transform.rotateRadians(pose.rotation);
        painter.setTransform(transform);
        painter.setOpacity(pose.opacity);
        painter.drawPixmap(m_sprites[i].topLeft, m_sprites[i].pixmap);
    }
    painter.restore();
}

QRect SeasonalOverlayPainter::particleRect(const SeasonalParticle &particle, const SeasonalParticlePose &pose,
                                           QSizeF size) const
{
    // The reach is a little over half the particle's size plus two pixels, a margin for rotation
    // and smoothing. For example, size 20 centred at (100,50) gives reach 13.2 and a rect at
    // (86,36) of 28×28.
    const double reach = particle.size * 0.56 + 2;
    const double cx = pose.x * size.width();
    const double cy = pose.q * size.height();
    return QRect(static_cast<int>(std::floor(cx - reach)), static_cast<int>(std::floor(cy - reach)),
                 static_cast<int>(std::ceil(2 * reach)) + 1, static_cast<int>(std::ceil(2 * reach)) + 1);
}

QRegion SeasonalOverlayPainter::coveredRegion(QSizeF size, double t) const
{
    // Passing t as both ends makes each rect just the particle's area at t.
    return uniteRects(changedRects(size, t, t));
}

std::vector<QRect> SeasonalOverlayPainter::changedRects(QSizeF size, double from, double to) const
{
    std::vector<QRect> rects;
    rects.reserve(m_particles.size());
    for (const SeasonalParticle &particle : m_particles) {
        // A null QRect unites as empty, so a particle that is invisible at both times adds a null
        // rect.
        QRect moved;
        for (double t : {from, to}) {
            const SeasonalParticlePose pose = seasonalParticlePose(particle, t);
            if (pose.opacity > 0) {
                moved |= particleRect(particle, pose, size);
            }
        }
        rects.push_back(moved);
    }
    return rects;
}

} // namespace lumivra
