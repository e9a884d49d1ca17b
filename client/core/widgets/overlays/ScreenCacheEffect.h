#pragma once

#include <QElapsedTimer>
#include <QGraphicsEffect>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <deque>

namespace lumivra {

// Keeps a picture of the routed screen while the decoration layers animate above it, so a
// frame of drifting particles copies the screen's pixels from that picture instead of asking
// every label and button under a particle to paint itself again.
//
// Qt throws the picture away whenever anything inside the screen updates (its children mark
// the screen dirty on the way up), so the picture is never stale. A screen that changes all the
// time (a playing video, a running game) would re-render whole on every change, which costs
// more than painting through; after a burst of re-renders the effect paints through for a while.
class ScreenCacheEffect final : public QGraphicsEffect {
    Q_OBJECT
public:
    // Re-renders within one second that switch the effect to painting through.
    static constexpr int busyRendersPerSecond = 6;
    // How long it then paints through before trying the picture again.
    static constexpr int paintThroughMs = 3000;

    // `screen` is the widget the effect is set on.
    explicit ScreenCacheEffect(QWidget *screen);

    bool isPaintingThrough() const;
    // How often the screen was rendered into the picture (tests and benchmarks).
    int renders() const { return m_renders; }

protected:
    void draw(QPainter *painter) override;

private:
    void noteRender();
    static void makeRoomFor(const QPixmap &picture);
    static constexpr int defaultPixmapCacheKb = 10240;

    QPixmap m_picture;
    QPoint m_pictureOffset;
    QPointer<QWidget> m_screen;
    QElapsedTimer m_clock;
    std::deque<qint64> m_recentRenders;
    qint64 m_paintThroughUntil = -1;
    int m_renders = 0;
};

// Gives the screen a ScreenCacheEffect while `keep` holds and takes it away after; a screen with
// an effect of its own keeps that one.
void keepScreenPicture(QWidget *screen, bool keep);

} // namespace lumivra
