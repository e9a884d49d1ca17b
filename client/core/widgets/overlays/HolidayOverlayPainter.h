#pragma once

#include "core/theme/HolidayPack.h"
#include "core/theme/HolidayParticles.h"

#include <QPixmap>
#include <QRegion>
#include <QSize>

#include <optional>
#include <vector>

class QPainter;

namespace lumivra {

// Draws a holiday's top scene and its particle pictures. Pictures are rendered once per size and
// device pixel ratio and then only blitted.
class HolidayOverlayPainter {
public:
    void setHoliday(std::optional<HolidayPack> holiday);
    std::optional<HolidayPack> holiday() const { return m_holiday; }
    const std::vector<HolidayParticle> &particles() const { return m_particles; }

    // Paints what touches `area` (everything when it is empty).
    void paint(QPainter &painter, QSize size, qreal devicePixelRatio, double t, const QRegion &area = {});

    // Areas whose drawing differs between the frames at `from` and `to` (particles at both
    // moments; the top strip only when its shift moved by a device pixel).
    QRegion changedRegion(QSize size, qreal devicePixelRatio, double from, double to) const;

    // The top scene's sideways shift, rounded to device pixels so the strip is repainted only
    // when it visibly moves.
    static double topShift(double t, qreal devicePixelRatio);
    static int topSceneHeight(int width);

private:
    struct Picture {
        QPixmap pixmap;
        double drawnSize = 0; // logical size the pixmap stands for
    };

    void preparePictures(qreal devicePixelRatio);
    void prepareTopScene(int width, qreal devicePixelRatio);
    QRectF particleBounds(const HolidayParticle &particle, const HolidayParticlePose &pose, QSize size) const;

    std::optional<HolidayPack> m_holiday;
    std::vector<HolidayParticle> m_particles;
    std::vector<Picture> m_pictures; // one per particle
    qreal m_picturesRatio = 0;
    QPixmap m_topScene;
    int m_topSceneWidth = -1;
    qreal m_topSceneRatio = 0;
};

} // namespace lumivra
