#pragma once

#include <QObject>
#include <QPointer>

namespace lumivra {

class AppBackground;
class HolidayOverlay;
class SeasonalOverlay;
class VeyApp;

// Dresses the root in the current theme: the pack's gradient or the holiday backdrop behind the
// screens, the holiday overlay while a holiday is active, the seasonal overlay on top, and the
// palette and style sheet of `buildVeyTheme`. Follows the theme pack and holiday holders and
// refreshes both whenever the application returns to the foreground.
class ThemeLayers final : public QObject {
    Q_OBJECT
public:
    explicit ThemeLayers(VeyApp &app);

    AppBackground *background() const;
    HolidayOverlay *holidayOverlay() const;
    SeasonalOverlay *seasonalOverlay() const;

private:
    void apply();
    // The screens keep a picture of themselves while a layer animates above them.
    void updateScreenPicture();

    VeyApp &m_app;
    QPointer<AppBackground> m_background;
    QPointer<HolidayOverlay> m_holidayOverlay;
    QPointer<SeasonalOverlay> m_seasonalOverlay;
    QString m_styleSheet;
};

// Installs the theme layers on the root (once, at start-up).
ThemeLayers *installThemeLayers(VeyApp &app);

} // namespace lumivra
