/*
 * Builds each picture's resource path from the holiday's key and the picture name. It renders the
 * SVG through a parsed renderer, kept per path, into a transparent pixmap sized in device pixels.
 */
#include "core/widgets/overlays/HolidayArt.h"

#include "core/theme/HolidayDef.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

namespace lumivra::holiday_art {

namespace {

// Parsing is the slow part, so each picture is parsed once per process.
QSvgRenderer *rendererFor(const QString &path)
{
    // Never emptied. Invalid renderers are stored too, so a missing file is not parsed again.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto it = renderers.find(path);
    if (it == renderers.end()) {
        it = renderers.insert(path, std::make_shared<QSvgRenderer>(path));
    }
    return it->get();
}

} // namespace

QString picturePath(HolidayPack holiday, const QString &name)
{
    return QStringLiteral(":/assets/images/holidays/%1/%2.svg").arg(holidayDef(holiday).key, name);
}

QPixmap render(HolidayPack holiday, const QString &name, QSizeF size, qreal devicePixelRatio)
{
    // Rounded up and at least 1 pixel. For example, 100.3 by 10 at ratio 1.5 gives 151 by 15
    // pixels.
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(size.width() * devicePixelRatio))),
                       std::max(1, static_cast<int>(std::ceil(size.height() * devicePixelRatio))));
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QSvgRenderer *renderer = rendererFor(picturePath(holiday, name));
    // A missing or broken picture leaves the pixmap fully transparent.
    if (renderer->isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // Marks the pixmap so that it paints at its logical size.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace lumivra::holiday_art
