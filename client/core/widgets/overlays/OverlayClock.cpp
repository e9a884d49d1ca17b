#include "core/widgets/overlays/OverlayClock.h"

#include <cmath>

namespace lumivra {

OverlayClock::OverlayClock(QObject *parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(frameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { emit frame(t()); });
}

double OverlayClock::t() const
{
    double position = m_base;
    if (m_timer.isActive()) {
        position += static_cast<double>(m_elapsed.nsecsElapsed()) / 1e9;
    }
    return std::fmod(position, cycleSeconds);
}

void OverlayClock::setRunning(bool running)
{
    if (running == m_timer.isActive()) {
        return;
    }
    if (running) {
        m_elapsed.start();
        m_timer.start();
    } else {
        m_base = t();
        m_timer.stop();
    }
}

void OverlayClock::setTime(double t)
{
    m_base = std::fmod(std::max(0.0, t), cycleSeconds);
    if (m_timer.isActive()) {
        m_elapsed.start();
    }
}

} // namespace lumivra
