#pragma once

#include "core/theme/HolidayPack.h"
#include "core/theme/ThemePack.h"

#include <QWidget>

#include <optional>

namespace lumivra {

class HolidayBackdrop;
class PackGradientBackground;

// The bottom layer behind every screen: the pack's gradient, or the holiday's backdrop while a
// holiday is active.
class AppBackground final : public QWidget {
    Q_OBJECT
public:
    explicit AppBackground(QWidget *parent = nullptr);

    void setPack(ThemePack pack);
    void setHoliday(std::optional<HolidayPack> holiday);

    PackGradientBackground *gradient() const { return m_gradient; }
    HolidayBackdrop *backdrop() const { return m_backdrop; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PackGradientBackground *m_gradient;
    HolidayBackdrop *m_backdrop;
};

} // namespace lumivra
