#include "features/shared/lesson_player/data/VideoLoadState.h"

namespace lumivra {

VideoLoadState::VideoLoadState(std::optional<QUrl> source, int watchdogMs, QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_phase(m_source ? Phase::Loading : Phase::NoVideo)
{
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(watchdogMs);
    connect(&m_watchdog, &QTimer::timeout, this, [this] { setPhase(Phase::Failed); });
}

void VideoLoadState::start()
{
    if (!m_source) {
        return;
    }
    setPhase(Phase::Loading);
    m_watchdog.start();
    Q_EMIT loadRequested(*m_source);
}

void VideoLoadState::retry()
{
    m_watchdog.stop();
    start();
}

void VideoLoadState::durationReported(qint64 durationMs)
{
    if (durationMs <= 0 || m_phase != Phase::Loading) {
        return;
    }
    m_watchdog.stop();
    setPhase(Phase::Playing);
}

void VideoLoadState::errorReported()
{
    if (m_phase == Phase::NoVideo) {
        return;
    }
    m_watchdog.stop();
    setPhase(Phase::Failed);
}

void VideoLoadState::stop()
{
    m_watchdog.stop();
    m_watchdog.disconnect(this);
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
