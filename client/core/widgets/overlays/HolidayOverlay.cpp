/*
 * Feeds each clock frame to HolidayOverlayPainter. advance asks for the region that differs
 * between the last shown time and the new one, then repaints only that region. paintEvent draws
 * the frame at the last shown time.
 */
#include "core/widgets/overlays/HolidayOverlay.h"

#include <QPainter>
#include <QPaintEvent>

namespace lumivra {

HolidayOverlay::HolidayOverlay(QWidget *parent) : AnimatedOverlay(parent)
{
    setObjectName(QStringLiteral("HolidayOverlay"));
}

void HolidayOverlay::setHoliday(std::optional<HolidayPack> holiday)
{
    if (holiday != m_painter.holiday()) {
        m_painter.setHoliday(holiday);
        update();
    }
    // Called even when the holiday is unchanged, since hasMotion depends on whether one is set.
    updateRunning();
}

bool HolidayOverlay::hasMotion() const
{
    return m_painter.holiday().has_value();
}

void HolidayOverlay::advance(double t)
{
    const QRegion dirty = m_painter.changedRegion(size(), devicePixelRatioF(), m_shownTime, t);
    // Stored before update so the coming paintEvent draws the frame at t.
    m_shownTime = t;
    if (!dirty.isEmpty()) {
        update(dirty);
    }
}

void HolidayOverlay::paintEvent(QPaintEvent *event)
{
    if (!m_painter.holiday()) {
        return;
    }
    QPainter painter(this);
    m_painter.paint(painter, size(), devicePixelRatioF(), m_shownTime, event->region());
}

void HolidayOverlay::resizeEvent(QResizeEvent *event)
{
    AnimatedOverlay::resizeEvent(event);
    // Particle positions and the top strip depend on the size, so everything is repainted.
    update();
}

} // namespace lumivra
