#pragma once

#include "core/theme/HolidayPack.h"
#include "core/widgets/overlays/AnimatedOverlay.h"
#include "core/widgets/overlays/HolidayOverlayPainter.h"

#include <optional>

namespace lumivra {

// A holiday's top scene, gently swaying, and its falling, rising, flying, bursting or twinkling
// pictures.
class HolidayOverlay final : public AnimatedOverlay {
    Q_OBJECT
public:
    explicit HolidayOverlay(QWidget *parent = nullptr);

    void setHoliday(std::optional<HolidayPack> holiday);
    std::optional<HolidayPack> holiday() const { return m_painter.holiday(); }
    const HolidayOverlayPainter &painter() const { return m_painter; }

protected:
    void advance(double t) override;
    bool hasMotion() const override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    HolidayOverlayPainter m_painter;
    double m_shownTime = 0;
};

} // namespace lumivra
