#include "core/widgets/overlays/PackGradientBackground.h"

#include "core/theme/ThemePackStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>

namespace lumivra {

PackGradientBackground::PackGradientBackground(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PackGradientBackground"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PackGradientBackground::setPack(ThemePack pack)
{
    if (pack != m_pack) {
        m_pack = pack;
        m_cache = QPixmap();
        update();
    }
}

QPixmap PackGradientBackground::compose(ThemePack pack, QSize size, qreal devicePixelRatio)
{
    const ThemePackStyle style = themePackStyle(pack);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, style.gradientTop);
    gradient.setColorAt(1, style.gradientBottom);
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    return pixmap;
}

void PackGradientBackground::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.deviceIndependentSize().toSize() != size() || m_cache.devicePixelRatio() != ratio) {
        m_cache = compose(m_pack, size(), ratio);
    }
    QPainter painter(this);
    // Rect by rect rather than the region's bounding rect: the moving particles dirty many small
    // rects spread over the whole window, and one tall copy would also be split across Qt's
    // painting threads, waking them every frame.
    for (const QRect &area : event->region()) {
        painter.drawPixmap(area, m_cache, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }
}

} // namespace lumivra
