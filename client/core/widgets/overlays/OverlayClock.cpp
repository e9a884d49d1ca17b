/*
 * The position is a base plus, while running, the time elapsed since the last start, wrapped at
 * cycleSeconds. Starting a clock connects it to the thread's shared timer and counts it as a user.
 * The first user starts the timer and the last one to stop ends it. Stopping folds the elapsed
 * time into the base, so a restart resumes where the clock paused.
 */
#include "core/widgets/overlays/OverlayClock.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>

namespace lumivra {

namespace {

// The frame timer shared by the running clocks of this thread; it runs only while one does.
struct FrameTimer {
    QPointer<QTimer> timer;
    int users = 0;
};

FrameTimer &frameTimer()
{
    // One per thread. The QPointer turns null if the timer is deleted, and a new timer is then
    // made with the count reset.
    thread_local FrameTimer shared;
    if (!shared.timer) {
        shared.timer = new QTimer(QCoreApplication::instance());
        shared.timer->setTimerType(Qt::PreciseTimer);
        shared.timer->setInterval(OverlayClock::frameIntervalMs);
        shared.users = 0;
    }
    return shared;
}

} // namespace

OverlayClock::OverlayClock(QObject *parent) : QObject(parent) {}

OverlayClock::~OverlayClock() { setRunning(false); }

double OverlayClock::t() const
{
    double position = m_base;
    if (m_running) {
        position += static_cast<double>(m_elapsed.nsecsElapsed()) / 1e9;
    }
    // For example, a base of 995 plus 7 seconds gives 2.
    return std::fmod(position, cycleSeconds);
}

void OverlayClock::setRunning(bool running)
{
    if (running == m_running) {
        return;
    }
    FrameTimer &shared = frameTimer();
    if (running) {
        m_elapsed.start();
        m_running = true;
        m_tick = connect(shared.timer, &QTimer::timeout, this, [this] { emit frame(t()); });
        if (shared.users++ == 0) {
            shared.timer->start();
        }
    } else {
        // Read before clearing m_running, so the elapsed time is kept.
        m_base = t();
        m_running = false;
        disconnect(m_tick);
        // Never drops below 0.
        if (--shared.users <= 0) {
            shared.users = 0;
            shared.timer->stop();
        }
    }
    emit runningChanged(m_running);
}

void OverlayClock::setTime(double t)
{
    // Negative times become 0, and 1500 becomes 500. Restarting the timer lets a running clock go
    // on from the new position.
    m_base = std::fmod(std::max(0.0, t), cycleSeconds);
    if (m_running) {
        m_elapsed.start();
    }
}

} // namespace lumivra
