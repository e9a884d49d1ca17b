#include "core/widgets/overlays/ScreenCacheEffect.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

#include <algorithm>

namespace lumivra {

ScreenCacheEffect::ScreenCacheEffect(QWidget *screen) : m_screen(screen)
{
    m_clock.start();
}

bool ScreenCacheEffect::isPaintingThrough() const
{
    return m_paintThroughUntil >= 0 && m_clock.elapsed() < m_paintThroughUntil;
}

void ScreenCacheEffect::draw(QPainter *painter)
{
    // The picture is only for the window's own painting: grabs and renders into other devices,
    // and scaled screens, paint through.
    QBackingStore *store = m_screen ? m_screen->window()->backingStore() : nullptr;
    if (isPaintingThrough() || !store || painter->device() != store->paintDevice() ||
        painter->device()->devicePixelRatio() != 1) {
        drawSource(painter);
        return;
    }
    // Qt keeps the rendered source in its pixmap cache and drops it there whenever the screen
    // or anything in it updates; once only this copy is left, the picture is out of date.
    if (m_picture.isNull() || m_picture.isDetached()) {
        m_picture = sourcePixmap(Qt::DeviceCoordinates, &m_pictureOffset, QGraphicsEffect::NoPad);
        if (m_picture.isNull()) {
            drawSource(painter);
            return;
        }
        makeRoomFor(m_picture);
        noteRender();
    }

    painter->save();
    painter->setWorldTransform(QTransform());
    const QPaintEngine *engine = painter->paintEngine();
    const QRegion clip = engine ? engine->systemClip() : QRegion();
    const QRect pictureRect(m_pictureOffset, m_picture.size());
    if (clip.isEmpty()) {
        painter->drawPixmap(m_pictureOffset, m_picture);
    } else {
        // Rect by rect: one copy through a clip of a few hundred small rects would be split
        // across Qt's painting threads and wake them on every frame.
        for (const QRect &area : clip) {
            const QRect part = area & pictureRect;
            if (!part.isEmpty()) {
                painter->drawPixmap(part.topLeft(), m_picture, part.translated(-m_pictureOffset));
            }
        }
    }
    painter->restore();
}

void ScreenCacheEffect::makeRoomFor(const QPixmap &picture)
{
    // The default cache (10 MB) would soon push a window-sized picture out for icons.
    const qint64 pictureKb = static_cast<qint64>(picture.width()) * picture.height() * picture.depth() / 8 / 1024;
    const int wanted = static_cast<int>(std::min<qint64>(defaultPixmapCacheKb + 2 * pictureKb, 256 * 1024));
    if (QPixmapCache::cacheLimit() < wanted) {
        QPixmapCache::setCacheLimit(wanted);
    }
}

void ScreenCacheEffect::noteRender()
{
    ++m_renders;
    const qint64 now = m_clock.elapsed();
    m_recentRenders.push_back(now);
    while (!m_recentRenders.empty() && now - m_recentRenders.front() > 1000) {
        m_recentRenders.pop_front();
    }
    if (static_cast<int>(m_recentRenders.size()) >= busyRendersPerSecond) {
        m_recentRenders.clear();
        m_paintThroughUntil = now + paintThroughMs;
    }
}

void keepScreenPicture(QWidget *screen, bool keep)
{
    if (!screen) {
        return;
    }
    QGraphicsEffect *effect = screen->graphicsEffect();
    if (keep && !effect) {
        screen->setGraphicsEffect(new ScreenCacheEffect(screen));
    } else if (!keep && qobject_cast<ScreenCacheEffect *>(effect)) {
        screen->setGraphicsEffect(nullptr); // deletes it
    }
}

} // namespace lumivra
