#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace lumivra {

// The animation clock of an overlay: a position in seconds that repeats every 1000 seconds and
// only advances while running. Each tick asks the overlay for a new frame. All running clocks
// of a thread tick from one timer, so the layers' changes of a frame are painted in one pass.
class OverlayClock final : public QObject {
    Q_OBJECT
public:
    static constexpr double cycleSeconds = 1000;
    // 30 frames a second: drifting decoration looks the same as at 60, and each frame
    // repaints every widget under the moving particles (half the idle processor time).
    static constexpr int frameIntervalMs = 33;

    explicit OverlayClock(QObject *parent = nullptr);
    ~OverlayClock() override;

    double t() const;
    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    // Jumps to a position (used to pin a frame).
    void setTime(double t);

signals:
    void frame(double t);
    void runningChanged(bool running);

private:
    bool m_running = false;
    QMetaObject::Connection m_tick;
    QElapsedTimer m_elapsed;
    double m_base = 0;
};

} // namespace lumivra
