/*
 * Holds the particles built for the current holiday and pixmaps that are rendered lazily. There is
 * one pixmap per particle, shared by particles with the same picture and pixel size, plus the top
 * strip. paint draws the strip, shifted sideways, and then each visible particle, turned and
 * scaled about its centre. changedRegion unites each particle's bounds at two moments. setHoliday
 * empties every cache, so the next paint renders again.
 */
#include "core/widgets/overlays/HolidayOverlayPainter.h"

#include "core/widgets/overlays/DirtyRects.h"
#include "core/widgets/overlays/HolidayArt.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace lumivra {

namespace {

// Scaled pictures are rendered at their largest scale so they are never blown up.
double largestScale(HolidayMotion motion)
{
    switch (motion) {
    // Burst and twinkle grow to 1.15 times their size, so their pixmaps are rendered 15% larger.
    case HolidayMotion::burst: return 1.15;
    case HolidayMotion::twinkle: return 1.15;
    default: return 1.0;
    }
}

QRect outward(const QRectF &rect)
{
    // Rounds outward so the integer rect covers the whole float rect. For example, a left of 1.2
    // and a right of 5.1 become 1 and 6.
    return QRect(QPoint(static_cast<int>(std::floor(rect.left())), static_cast<int>(std::floor(rect.top()))),
                 QPoint(static_cast<int>(std::ceil(rect.right())), static_cast<int>(std::ceil(rect.bottom()))));
}

} // namespace

void HolidayOverlayPainter::setHoliday(std::optional<HolidayPack> holiday)
{
    if (holiday == m_holiday) {
        return;
    }
    m_holiday = holiday;
    // With no holiday the painter has no particles.
    m_particles = holiday ? buildHolidayParticles(*holiday) : std::vector<HolidayParticle>{};
    m_pictures.clear();
    // A ratio of 0 and a width of -1 match no real value, so both prepare methods render again on
    // the next paint.
    m_picturesRatio = 0;
    m_topScene = QPixmap();
    m_topSceneWidth = -1;
}

int HolidayOverlayPainter::topSceneHeight(int width)
{
    // For example, a width of 800 gives 800 / (40/9) = 180.
    return static_cast<int>(std::lround(width / holiday_art::topAspect));
}

double HolidayOverlayPainter::topShift(double t, qreal devicePixelRatio)
{
    // For example, a shift of 2.3 at ratio 2 becomes 4.6, then 5 device pixels, which is 2.5
    // logical pixels.
    return std::round(holidayTopSceneShift(t) * devicePixelRatio) / devicePixelRatio;
}

void HolidayOverlayPainter::preparePictures(qreal devicePixelRatio)
{
    // Skips the work only when the ratio is unchanged and every particle has a picture.
    if (!m_holiday || (m_picturesRatio == devicePixelRatio && m_pictures.size() == m_particles.size())) {
        return;
    }
    // Particles of one picture at the same pixel size share one rendering.
    QHash<QString, QPixmap> rendered;
    m_pictures.clear();
    for (const HolidayParticle &particle : m_particles) {
        const double drawn = holidayParticleSize(particle) * largestScale(particle.spec.motion);
        // For example, a burst particle of size 20 is drawn at 23. At ratio 2 that is 46 pixels,
        // with the key "<picture>@46".
        const int pixels = static_cast<int>(std::ceil(drawn * devicePixelRatio));
        const QString key = particle.spec.picture + QLatin1Char('@') + QString::number(pixels);
        auto it = rendered.find(key);
        if (it == rendered.end()) {
            it = rendered.insert(key, holiday_art::render(*m_holiday, particle.spec.picture,
                                                          QSizeF(pixels, pixels) / devicePixelRatio,
                                                          devicePixelRatio));
        }
        // drawn is kept so paint can scale the pixmap back to the particle's current size.
        m_pictures.push_back(Picture{*it, drawn});
    }
    m_picturesRatio = devicePixelRatio;
}

void HolidayOverlayPainter::prepareTopScene(int width, qreal devicePixelRatio)
{
    // The strip's height follows from its width, so only the width and the ratio decide whether to
    // render again.
    if (!m_holiday || (width == m_topSceneWidth && devicePixelRatio == m_topSceneRatio)) {
        return;
    }
    m_topScene = holiday_art::render(*m_holiday, QStringLiteral("top"), QSizeF(width, topSceneHeight(width)),
                                     devicePixelRatio);
    m_topSceneWidth = width;
    m_topSceneRatio = devicePixelRatio;
}

QRectF HolidayOverlayPainter::particleBounds(const HolidayParticle &particle, const HolidayParticlePose &pose,
                                             QSize size) const
{
    const double s = holidayParticleSize(particle);
    const double left = pose.x * (size.width() - s);
    // pose.y places the centre on the full height. pose.x works across the width less the
    // particle's size.
    const double top = pose.y * size.height() - s / 2;
    const QPointF centre(left + s / 2, top + s / 2);
    // Rotation can swing the corners out to the half diagonal; add a pixel for smoothing.
    const double reach = s * pose.k * 0.7072 + 1.5;
    return QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
}

void HolidayOverlayPainter::paint(QPainter &painter, QSize size, qreal devicePixelRatio, double t, const QRegion &area)
{
    if (!m_holiday) {
        return;
    }
    prepareTopScene(size.width(), devicePixelRatio);
    preparePictures(devicePixelRatio);
    painter.save();
    const QPointF topLeft(topShift(t, devicePixelRatio), 0);
    // An empty area means a full paint, for example when taking a screenshot.
    if (area.isEmpty()) {
        painter.drawPixmap(topLeft, m_topScene);
    } else {
        // Only the touched parts of the strip, rect by rect: one copy through a clip of a few
        // hundred small rects would be split across Qt's painting threads on every frame.
        const QRectF strip(topLeft, m_topScene.deviceIndependentSize());
        for (const QRect &rect : area) {
            // Each source part is taken from the strip's pixmap in device pixels, offset by the
            // strip's shift.
            const QRectF part = strip & QRectF(rect);
            if (!part.isEmpty()) {
                painter.drawPixmap(part, m_topScene,
                                   QRectF((part.topLeft() - topLeft) * devicePixelRatio, part.size() * devicePixelRatio));
            }
        }
    }

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform base = painter.transform();
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        const HolidayParticle &particle = m_particles[i];
        const HolidayParticlePose pose = holidayParticlePose(particle, t);
        // Skips particles that are invisible, scaled to nothing, or outside the area being
        // painted.
        if (pose.a <= 0 || pose.k <= 0 ||
            (!area.isEmpty() && !area.intersects(outward(particleBounds(particle, pose, size))))) {
            continue;
        }
        const double s = holidayParticleSize(particle);
        // The same centre that particleBounds works out.
        const QPointF centre(pose.x * (size.width() - s) + s / 2, pose.y * size.height());
        const Picture &picture = m_pictures[i];
        QTransform transform = base;
        transform.translate(centre.x(), centre.y());
        transform.rotateRadians(pose.r);
        // Scales the rendered size to pose.k times s. For s = 20, a drawn size of 23 and pose.k =
        // 1.15, k is 1, so the pixmap shows at its full resolution.
        const double k = pose.k * s / picture.drawnSize;
        transform.scale(k, k);
        painter.setTransform(transform);
        // The opacity is capped at 1.
        painter.setOpacity(std::min(1.0, pose.a));
        const double half = picture.drawnSize / 2;
        painter.drawPixmap(QRectF(-half, -half, picture.drawnSize, picture.drawnSize), picture.pixmap,
                           QRectF(QPointF(0, 0), QSizeF(picture.pixmap.size())));
    }
    // Restores the transform, opacity and render hint for the caller.
    painter.restore();
}

QRegion HolidayOverlayPainter::changedRegion(QSize size, qreal devicePixelRatio, double from, double to) const
{
    if (!m_holiday) {
        return {};
    }
    std::vector<QRect> rects;
    rects.reserve(2 * m_particles.size() + 1);
    // The strip counts only when its rounded shift differs between the two moments.
    if (topShift(from, devicePixelRatio) != topShift(to, devicePixelRatio)) {
        // Covers the strip's full width, with 4 pixels more on each side.
        rects.emplace_back(-4, 0, size.width() + 8, topSceneHeight(size.width()) + 1);
    }
    for (const HolidayParticle &particle : m_particles) {
        // Where it was and where it is, as one rect: a frame moves a particle a few pixels, so
        // the two overlap almost whole, and half as many rects are cheaper to unite and paint.
        QRect moved;
        for (double t : {from, to}) {
            const HolidayParticlePose pose = holidayParticlePose(particle, t);
            if (pose.a > 0 && pose.k > 0) {
                // Invisible poses add nothing. A particle hidden at both moments pushes an empty
                // rect, which uniteRects drops.
                moved |= outward(particleBounds(particle, pose, size));
            }
        }
        rects.push_back(moved);
    }
    return uniteRects(std::move(rects));
}

} // namespace lumivra
