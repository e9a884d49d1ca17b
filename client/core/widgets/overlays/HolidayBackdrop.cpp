#include "core/widgets/overlays/HolidayBackdrop.h"

#include "core/theme/HolidayDef.h"
#include "core/widgets/overlays/HolidayArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace lumivra {

HolidayBackdrop::HolidayBackdrop(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HolidayBackdrop"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HolidayBackdrop::setHoliday(std::optional<HolidayPack> holiday)
{
    if (holiday != m_holiday) {
        m_holiday = holiday;
        m_cache = QPixmap();
        update();
    }
}

int HolidayBackdrop::bottomSceneHeight(int width)
{
    return static_cast<int>(std::lround(width / holiday_art::bottomAspect));
}

QPixmap HolidayBackdrop::compose(HolidayPack holiday, QSize size, qreal devicePixelRatio)
{
    const HolidayDef &def = holidayDef(holiday);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, def.primaryColor);
    gradient.setColorAt(1, def.accentColor);
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    const int sceneHeight = bottomSceneHeight(size.width());
    const QPixmap scene = holiday_art::render(holiday, QStringLiteral("bottom"), QSizeF(size.width(), sceneHeight),
                                              devicePixelRatio);
    painter.drawPixmap(QPointF(0, size.height() - sceneHeight), scene);
    return pixmap;
}

void HolidayBackdrop::paintEvent(QPaintEvent *event)
{
    if (!m_holiday) {
        return; // hidden by its owner while no holiday is active
    }
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.deviceIndependentSize().toSize() != size() || m_cache.devicePixelRatio() != ratio) {
        m_cache = compose(*m_holiday, size(), ratio);
    }
    // Rect by rect rather than the region's bounding rect: the moving particles dirty many small
    // rects spread over the whole window, and one tall copy would also be split across Qt's
    // painting threads, waking them every frame.
    for (const QRect &area : event->region()) {
        painter.drawPixmap(area, m_cache, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }
}

} // namespace lumivra
