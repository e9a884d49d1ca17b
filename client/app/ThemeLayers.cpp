/*
 * Links the theme pack and holiday holders to the root's layers. The constructor creates the
 * background and the seasonal overlay, hands them to the app, subscribes apply to both holders and
 * applies once. apply pushes the current pack and holiday into the layers and creates the holiday
 * overlay when a holiday starts, removing it when none is active. It then sets the application
 * palette and style sheet. updateScreenPicture follows both overlay clocks.
 */
#include "app/ThemeLayers.h"

#include "app/VeyApp.h"
#include "core/theme/HolidayPackNotifier.h"
#include "core/theme/ThemeLifecycleRefresher.h"
#include "core/theme/ThemePackNotifier.h"
#include "core/theme/ThemeProviders.h"
#include "core/theme/VeyTheme.h"
#include "core/widgets/overlays/AppBackground.h"
#include "core/widgets/overlays/HolidayOverlay.h"
#include "core/widgets/overlays/ScreenCacheEffect.h"
#include "core/widgets/overlays/SeasonalOverlay.h"

#include <QApplication>

namespace lumivra {

ThemeLayers::ThemeLayers(VeyApp &app) : QObject(&app), m_app(app)
{
    ThemePackNotifier &themes = themePackProvider();
    HolidayPackNotifier &holidays = holidayPackProvider();
    m_background = new AppBackground;
    m_app.setBackgroundLayer(m_background);
    m_seasonalOverlay = new SeasonalOverlay;
    m_app.setSeasonalOverlay(m_seasonalOverlay);
    // The overlay clock reports when its animation starts or stops, which decides whether the
    // screens keep a cached picture.
    connect(&m_seasonalOverlay->clock(), &OverlayClock::runningChanged, this, &ThemeLayers::updateScreenPicture);
    connect(&themes, &Notifier::changed, this, &ThemeLayers::apply);
    connect(&holidays, &Notifier::changed, this, &ThemeLayers::apply);
    // These are connected after apply, and Qt calls slots in connection order. So on a change, the
    // new palette and sheet are in place before the app rebuilds its screens.
    m_app.watch(themes);
    m_app.watch(holidays);
    new ThemeLifecycleRefresher(themes, holidays, this);
    apply();
}

AppBackground *ThemeLayers::background() const
{
    return m_background;
}

HolidayOverlay *ThemeLayers::holidayOverlay() const
{
    return m_holidayOverlay;
}

SeasonalOverlay *ThemeLayers::seasonalOverlay() const
{
    return m_seasonalOverlay;
}

void ThemeLayers::apply()
{
    const ThemePack pack = themePackProvider().value();
    const std::optional<HolidayPack> holiday = holidayPackProvider().value();
    m_background->setPack(pack);
    m_background->setHoliday(holiday);
    m_seasonalOverlay->setPack(pack);
    if (holiday) {
        if (!m_holidayOverlay) {
            m_holidayOverlay = new HolidayOverlay;
            m_app.setHolidayOverlay(m_holidayOverlay);
            connect(&m_holidayOverlay->clock(), &OverlayClock::runningChanged, this,
                    &ThemeLayers::updateScreenPicture);
        }
        m_holidayOverlay->setHoliday(holiday);
    } else if (m_holidayOverlay) {
        m_app.setHolidayOverlay(nullptr); // the root deletes it
        m_holidayOverlay = nullptr;
    }

    const VeyTheme theme = buildVeyTheme(pack, holiday.has_value());
    // The palette is set on every apply; only the style sheet is compared first.
    QApplication::setPalette(theme.palette);
    if (theme.styleSheet != m_styleSheet) {
        // Restyling every widget is not cheap; only when the sheet really differs.
        m_styleSheet = theme.styleSheet;
        qApp->setStyleSheet(m_styleSheet);
    }
}

void ThemeLayers::updateScreenPicture()
{
    // Either overlay animating is enough; an overlay that does not exist counts as still.
    const bool animating = (m_seasonalOverlay && m_seasonalOverlay->clock().isRunning()) ||
                           (m_holidayOverlay && m_holidayOverlay->clock().isRunning());
    keepScreenPicture(m_app.routerView(), animating);
}

ThemeLayers *installThemeLayers(VeyApp &app)
{
    return new ThemeLayers(app);
}

} // namespace lumivra
