#pragma once

#include "core/theme/HolidayPack.h"
#include "core/theme/ThemePack.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace lumivra {

class AppBackground;
class HolidayBackdrop;
class HolidayOverlay;
class PackGradientBackground;
class SeasonalOverlay;

// The full-window stack around a screen, bottom to top: the pack's gradient or the holiday
// backdrop, the holiday overlay (only while a holiday is active), the screen, and the seasonal
// overlay, which never takes pointer input.
class AppLayers final : public QWidget {
    Q_OBJECT
public:
    explicit AppLayers(QWidget *parent = nullptr);
    ~AppLayers() override;

    void setScreen(QWidget *screen);
    QWidget *screen() const { return m_screen; }
    void setPack(ThemePack pack);
    void setHoliday(std::optional<HolidayPack> holiday);

    AppBackground *background() const { return m_background; }
    PackGradientBackground *gradient() const;
    HolidayBackdrop *backdrop() const;
    HolidayOverlay *holidayOverlay() const { return m_holidayOverlay; }
    SeasonalOverlay *seasonalOverlay() const { return m_seasonalOverlay; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restack();
    // The routed screen keeps a picture of itself while a layer animates above it.
    void updateScreenCache();

    AppBackground *m_background;
    HolidayOverlay *m_holidayOverlay;
    QPointer<QWidget> m_screen;
    SeasonalOverlay *m_seasonalOverlay;
};

} // namespace lumivra
