/*
 * Holds the window's layers as child widgets, sizes each one to its own full rect, and keeps them
 * in a fixed order. The theme pack and the holiday are passed on to the background and the
 * overlays. When either animated overlay's clock starts or stops, updateScreenCache checks again
 * whether the screen should keep a picture of itself. The screen is owned once it is set:
 * replacing it hides and detaches the old one, which is then deleted later.
 */
#include "core/widgets/overlays/AppLayers.h"

#include "core/widgets/overlays/AppBackground.h"
#include "core/widgets/overlays/HolidayOverlay.h"
#include "core/widgets/overlays/ScreenCacheEffect.h"
#include "core/widgets/overlays/SeasonalOverlay.h"

namespace lumivra {

AppLayers::AppLayers(QWidget *parent)
    : QWidget(parent),
      m_background(new AppBackground(this)),
      m_holidayOverlay(new HolidayOverlay(this)),
      m_seasonalOverlay(new SeasonalOverlay(this))
{
    setObjectName(QStringLiteral("AppLayers"));
    // Hidden until setHoliday gets a holiday.
    m_holidayOverlay->hide();
    for (AnimatedOverlay *layer : {static_cast<AnimatedOverlay *>(m_holidayOverlay),
                                   static_cast<AnimatedOverlay *>(m_seasonalOverlay)}) {
        // Any start or stop of either clock re-checks the screen cache.
        connect(&layer->clock(), &OverlayClock::runningChanged, this, &AppLayers::updateScreenCache);
    }
    restack();
}

AppLayers::~AppLayers()
{
    // The window hides its children while it is destroyed, which stops their clocks.
    for (AnimatedOverlay *layer : {static_cast<AnimatedOverlay *>(m_holidayOverlay),
                                   static_cast<AnimatedOverlay *>(m_seasonalOverlay)}) {
        // Hiding the children stops their clocks, and a stopping clock emits runningChanged.
        // Disconnecting here keeps those signals from reaching updateScreenCache once this
        // object's part of the teardown has begun.
        disconnect(&layer->clock(), nullptr, this, nullptr);
    }
}

PackGradientBackground *AppLayers::gradient() const
{
    return m_background->gradient();
}

HolidayBackdrop *AppLayers::backdrop() const
{
    return m_background->backdrop();
}

void AppLayers::setScreen(QWidget *screen)
{
    // Setting the current screen again would otherwise delete the screen that is being kept.
    if (screen == m_screen) {
        return;
    }
    if (m_screen) {
        m_screen->hide();
        m_screen->setParent(nullptr);
        // The old screen is deleted later rather than now, so code still running inside it can
        // finish.
        m_screen->deleteLater();
    }
    m_screen = screen;
    if (m_screen) {
        m_screen->setParent(this);
        // resizeEvent only sizes layers on later resizes, so the new screen takes the full rect
        // here.
        m_screen->setGeometry(rect());
        m_screen->show();
    }
    restack();
    // A new screen gets the picture effect at once if an overlay is already animating.
    updateScreenCache();
}

void AppLayers::setPack(ThemePack pack)
{
    m_background->setPack(pack);
    m_seasonalOverlay->setPack(pack);
}

void AppLayers::setHoliday(std::optional<HolidayPack> holiday)
{
    m_background->setHoliday(holiday);
    m_holidayOverlay->setHoliday(holiday);
    m_holidayOverlay->setVisible(holiday.has_value());
}

void AppLayers::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // All three layers span the whole widget, like the screen below.
    for (QWidget *layer : {static_cast<QWidget *>(m_background), static_cast<QWidget *>(m_holidayOverlay),
                           static_cast<QWidget *>(m_seasonalOverlay)}) {
        layer->setGeometry(rect());
    }
    if (m_screen) {
        m_screen->setGeometry(rect());
    }
}

void AppLayers::restack()
{
    // The background goes lowest, the holiday overlay goes under the seasonal one, and the screen
    // is raised above both. The seasonal overlay is raised last, so it stays on top.
    m_background->lower();
    m_holidayOverlay->stackUnder(m_seasonalOverlay);
    if (m_screen) {
        m_screen->raise();
    }
    m_seasonalOverlay->raise();
}

void AppLayers::updateScreenCache()
{
    // keepScreenPicture does nothing when there is no screen.
    keepScreenPicture(m_screen, m_holidayOverlay->clock().isRunning() || m_seasonalOverlay->clock().isRunning());
}

} // namespace lumivra
