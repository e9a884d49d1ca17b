/*
 * Declares the seasonal overlay widget, which owns a SeasonalOverlayPainter and the last frame
 * time it showed, and overrides AnimatedOverlay's advance and hasMotion hooks together with
 * painting and resizing.
 */
#pragma once

#include "core/theme/ThemePack.h"
#include "core/widgets/overlays/AnimatedOverlay.h"
#include "core/widgets/overlays/SeasonalOverlayPainter.h"

namespace lumivra {

// The current pack's leaves, snowflakes, petals or sparkles drifting down over everything.
class SeasonalOverlay final : public AnimatedOverlay {
    Q_OBJECT
public:
    explicit SeasonalOverlay(QWidget *parent = nullptr);

    void setPack(ThemePack pack);
    ThemePack pack() const { return m_pack; }
    const SeasonalOverlayPainter &painter() const { return m_painter; }

protected:
    void advance(double t) override;
    bool hasMotion() const override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ThemePack m_pack = ThemePack::defaultPack;
    SeasonalOverlayPainter m_painter;
    // The time of the frame last set by advance; paintEvent draws at this time.
    double m_shownTime = 0;
};

} // namespace lumivra
