#pragma once

#include "core/widgets/overlays/OverlayClock.h"

#include <QPointer>
#include <QWidget>

namespace lumivra {

// Base of the animated decoration layers: takes no pointer input, and runs its clock only while
// it is shown, its window is not minimised and nobody asked for reduced motion.
class AnimatedOverlay : public QWidget {
    Q_OBJECT
public:
    explicit AnimatedOverlay(QWidget *parent = nullptr);

    OverlayClock &clock() { return m_clock; }
    double time() const { return m_clock.t(); }
    // Shows the frame at t (frozen layers and screenshots).
    void showTime(double t);

protected:
    // Repaint what moved between the last frame and the frame at t.
    virtual void advance(double t) = 0;
    // Whether anything on this layer moves at all.
    virtual bool hasMotion() const = 0;
    void updateRunning();

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();

    OverlayClock m_clock;
    QPointer<QWidget> m_watchedWindow;
};

} // namespace lumivra
