/*
 * Tracks what a video's media area shows through the NoVideo, Loading, Playing and Failed phases.
 * load asks for the source through loadRequested and arms the watchdog. A positive duration while
 * Loading stops the watchdog, moves to Playing and arms the first-frame watch unless a frame was
 * already seen. A missed first frame reloads once per start, then fails; an error or a watchdog
 * timeout fails at once.
 */
#include "features/shared/lesson_player/data/VideoLoadState.h"

namespace lumivra {

VideoLoadState::VideoLoadState(std::optional<QUrl> source, int watchdogMs, int firstFrameMs, QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_phase(m_source ? Phase::Loading : Phase::NoVideo)
{
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(watchdogMs);
    connect(&m_watchdog, &QTimer::timeout, this, [this] { setPhase(Phase::Failed); });
    m_frameWatch.setSingleShot(true);
    m_frameWatch.setInterval(firstFrameMs);
    connect(&m_frameWatch, &QTimer::timeout, this, &VideoLoadState::noFrameInTime);
}

void VideoLoadState::start()
{
    // Each start (the first, or the student's "Retry") allows one reload for a missing frame.
    m_reloadedForFrame = false;
    load();
}

void VideoLoadState::retry()
{
    start();
}

void VideoLoadState::load()
{
    if (!m_source) {
        return;
    }
    m_watchdog.stop();
    m_frameWatch.stop();
    // Reset so that a frame from an earlier attempt does not count for this one.
    m_frameSeen = false;
    setPhase(Phase::Loading);
    m_watchdog.start();
    Q_EMIT loadRequested(*m_source);
}

void VideoLoadState::durationReported(qint64 durationMs)
{
    if (durationMs <= 0 || m_phase != Phase::Loading) {
        return;
    }
    m_watchdog.stop();
    // A frame can arrive before the duration; then no frame watch runs.
    if (!m_frameSeen) {
        m_frameWatch.start();
    }
    setPhase(Phase::Playing);
}

void VideoLoadState::frameShown()
{
    m_frameSeen = true;
    m_frameWatch.stop();
}

void VideoLoadState::noFrameInTime()
{
    if (m_phase != Phase::Playing || m_frameSeen) {
        return;
    }
    if (m_reloadedForFrame) {
        setPhase(Phase::Failed);
        return;
    }
    // The player that got stuck is not reused: the next load gets a fresh one.
    m_reloadedForFrame = true;
    load();
}

void VideoLoadState::errorReported()
{
    if (m_phase == Phase::NoVideo) {
        return;
    }
    m_watchdog.stop();
    m_frameWatch.stop();
    setPhase(Phase::Failed);
}

void VideoLoadState::stop()
{
    m_watchdog.stop();
    m_frameWatch.stop();
    // Once disconnected, neither timer can change the phase, even if a later report restarts one.
    m_watchdog.disconnect(this);
    m_frameWatch.disconnect(this);
}

void VideoLoadState::setPhase(Phase phase)
{
    if (phase == m_phase) {
        return;
    }
    m_phase = phase;
    Q_EMIT phaseChanged(phase);
}

} // namespace lumivra
