#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace lumivra {

// What a video screen's media area shows, and its load watchdog: a video that
// has not reported a duration within the watchdog time, or that reports an
// error at any time, has failed; "Retry" loads it again under a new watchdog.
// A video that plays without showing a frame within the first-frame time (seen
// under load: a duration, then a black view) is loaded once more, then failed.
class VideoLoadState final : public QObject {
    Q_OBJECT
public:
    enum class Phase { NoVideo, Loading, Playing, Failed };
    Q_ENUM(Phase)

    static constexpr int WatchdogMs = 20000;
    static constexpr int FirstFrameMs = 4000;

    explicit VideoLoadState(std::optional<QUrl> source, int watchdogMs = WatchdogMs, int firstFrameMs = FirstFrameMs,
                            QObject *parent = nullptr);

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] const std::optional<QUrl> &source() const { return m_source; }
    [[nodiscard]] bool watchdogRunning() const { return m_watchdog.isActive(); }
    [[nodiscard]] bool waitingForFrame() const { return m_frameWatch.isActive(); }

    // Opens the source (asks for a load) and starts the watchdog.
    void start();
    void retry();
    // The player's reports.
    void durationReported(qint64 durationMs);
    void frameShown();
    void errorReported();
    // The screen closes: nothing more happens.
    void stop();

Q_SIGNALS:
    void loadRequested(const QUrl &source);
    void phaseChanged(lumivra::VideoLoadState::Phase phase);

private:
    void load();
    void noFrameInTime();
    void setPhase(Phase phase);

    std::optional<QUrl> m_source;
    QTimer m_watchdog;
    QTimer m_frameWatch;
    Phase m_phase;
    bool m_frameSeen = false;
    bool m_reloadedForFrame = false;
};

} // namespace lumivra
