/*
 * Implements a push button that, while busy, is disabled and paints a rotating three-quarter ring
 * in place of its label and icon. A 16 ms timer advances the ring's angle and repaints. setBusy
 * starts and stops that timer. paintEvent falls back to normal button painting whenever the button
 * is not busy.
 */
#include "core/widgets/kit/BusyButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

namespace lumivra::widgets {

namespace {
constexpr int kRingSize = 18;
constexpr int kTickMs = 16;
} // namespace

BusyButton::BusyButton(const QString &label, QWidget *parent)
    : QPushButton(label, parent), m_label(label), m_timer(new QTimer(this))
{
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Each tick advances 12 degrees and wraps with modulo, so the angle stays in 0..359. At 16
        // ms per tick, one full turn takes 30 ticks, about 480 ms.
        m_angle = (m_angle + 12) % 360;
        update();
    });
}

void BusyButton::setBusy(bool busy)
{
    // A repeated call with the same value returns early, so the label is not captured again and
    // the timer is not restarted.
    if (busy == m_busy) {
        return;
    }
    m_busy = busy;
    setEnabled(!busy);
    if (busy) {
        m_label = text();
        m_timer->start();
    } else {
        m_timer->stop();
    }
    update();
}

void BusyButton::setRingColor(const QColor &color)
{
    m_ringColor = color;
    update();
}

void BusyButton::paintEvent(QPaintEvent *event)
{
    if (!m_busy) {
        QPushButton::paintEvent(event);
        return;
    }
    // Draw the button frame without its label, then the ring in the middle.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_ringColor, 2.5);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QRectF ring(width() / 2.0 - kRingSize / 2.0, height() / 2.0 - kRingSize / 2.0, kRingSize, kRingSize);
    // Qt arc angles are in sixteenths of a degree. The negated start angle moves clockwise as
    // m_angle grows, and the 270-degree span leaves a quarter gap that travels with it.
    painter.drawArc(ring, -m_angle * 16, 270 * 16);
}

} // namespace lumivra::widgets
