#pragma once

#include "core/theme/HolidayPack.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

namespace lumivra {

// The holiday's gradient from its primary to its accent colour, with its scene along the bottom.
// Painted once per size into a pixmap; repaints only copy from it.
class HolidayBackdrop final : public QWidget {
    Q_OBJECT
public:
    explicit HolidayBackdrop(QWidget *parent = nullptr);

    void setHoliday(std::optional<HolidayPack> holiday);
    std::optional<HolidayPack> holiday() const { return m_holiday; }

    // The full picture at a size (used for painting and for screenshots).
    static QPixmap compose(HolidayPack holiday, QSize size, qreal devicePixelRatio);
    static int bottomSceneHeight(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<HolidayPack> m_holiday;
    QPixmap m_cache;
};

} // namespace lumivra
