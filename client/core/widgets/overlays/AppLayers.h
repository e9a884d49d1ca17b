#pragma once

#include "core/theme/HolidayPack.h"
#include "core/theme/ThemePack.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace lumivra {

class HolidayBackdrop;
class HolidayOverlay;
class PackGradientBackground;
class SeasonalOverlay;

// The full-window stack around the routed screen, bottom to top: the pack's gradient or the
// holiday backdrop, the holiday overlay (only while a holiday is active), the screen, and the
// seasonal overlay, which never takes pointer input.
class AppLayers final : public QWidget {
    Q_OBJECT
public:
    explicit AppLayers(QWidget *parent = nullptr);

    void setScreen(QWidget *screen);
    QWidget *screen() const { return m_screen; }
    void setPack(ThemePack pack);
    void setHoliday(std::optional<HolidayPack> holiday);

    PackGradientBackground *gradient() const { return m_gradient; }
    HolidayBackdrop *backdrop() const { return m_backdrop; }
    HolidayOverlay *holidayOverlay() const { return m_holidayOverlay; }
    SeasonalOverlay *seasonalOverlay() const { return m_seasonalOverlay; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restack();

    PackGradientBackground *m_gradient;
    HolidayBackdrop *m_backdrop;
    HolidayOverlay *m_holidayOverlay;
    QPointer<QWidget> m_screen;
    SeasonalOverlay *m_seasonalOverlay;
};

} // namespace lumivra
