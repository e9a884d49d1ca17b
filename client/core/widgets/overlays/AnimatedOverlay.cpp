/*
 * A base for decoration layers that keeps its clock running only while the layer is visible, its
 * top-level window is not minimised, the subclass reports motion, and reduced motion is off. Show,
 * hide, reparenting and motion-preference changes all call updateRunning, as do the watched
 * window's state-change, show and hide events. Each clock frame is forwarded to the subclass's
 * advance.
 */
#include "core/widgets/overlays/AnimatedOverlay.h"

#include "core/theme/MotionPreference.h"

#include <QEvent>

namespace lumivra {

AnimatedOverlay::AnimatedOverlay(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    connect(&m_clock, &OverlayClock::frame, this, [this](double t) { advance(t); });
    connect(&MotionPreference::instance(), &MotionPreference::changed, this, &AnimatedOverlay::updateRunning);
}

void AnimatedOverlay::showTime(double t)
{
    // Sets the time and advances by hand, then repaints, so the frame appears even while the clock
    // is stopped.
    m_clock.setTime(t);
    advance(t);
    update();
}

void AnimatedOverlay::updateRunning()
{
    const QWidget *top = window();
    const bool minimised = top && (top->windowState() & Qt::WindowMinimized);
    // All four conditions must hold; the clock is stopped as soon as any one fails.
    m_clock.setRunning(isVisible() && !minimised && hasMotion() && !MotionPreference::instance().reducedMotion());
}

void AnimatedOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchWindow();
    updateRunning();
}

void AnimatedOverlay::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateRunning();
}

void AnimatedOverlay::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        watchWindow();
        updateRunning();
    }
}

bool AnimatedOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::Show:
        case QEvent::Hide:
            updateRunning();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AnimatedOverlay::watchWindow()
{
    QWidget *top = window();
    // A parentless overlay is its own window and is not watched, and the current window is not
    // registered twice.
    if (top == this || top == m_watchedWindow) {
        return;
    }
    // The filter moves from the old window to the new one, so a reparented overlay reacts only to
    // its current window.
    if (m_watchedWindow) {
        m_watchedWindow->removeEventFilter(this);
    }
    m_watchedWindow = top;
    m_watchedWindow->installEventFilter(this);
}

} // namespace lumivra
