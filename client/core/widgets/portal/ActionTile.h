#pragma once

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include <QColor>
#include <QFrame>

#include <functional>

namespace lumivra::widgets {

inline constexpr QRgb kBrandColor = theme_colors::brand;

// A white tile on a portal home: coloured icon square, title, optional
// subtitle and a chevron. Tapping (or Enter/Space when focused) runs onTap.
class ActionTile final : public QFrame {
    Q_OBJECT
public:
    ActionTile(const QString &title, const QString &iconName, std::function<void()> onTap,
               QColor color = QColor(kBrandColor), const QString &subtitle = {}, QWidget *parent = nullptr);

    // Spacing to use between stacked tiles.
    static constexpr int kSpacing = theme_space::block;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_onTap;
};

} // namespace lumivra::widgets
