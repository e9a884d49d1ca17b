/*
 * Draws the student bar for narrow windows and turns taps and tooltips into tab indexes.
 * `paintEvent` stretches the bar artwork over the widget with the current tab's glow beneath it.
 * If the artwork is missing, it draws a white rounded ground with a text label for each tab.
 * Clicks and tooltips map their x position through `shell::tabAtBarX`, and only clicks emit
 * `tabTapped`. The owner moves the glow with `setCurrentTab` and can hide it with `setGlowShown`.
 */
#include "core/widgets/shell/StudentNavBar.h"

#include "core/shell/StudentNavGeometry.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/shell/NavGlow.h"
#include "core/widgets/shell/StudentNavArt.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace lumivra::widgets {

StudentNavBar::StudentNavBar(QStringList labels, QWidget *parent) : QWidget(parent), m_labels(std::move(labels))
{
    setObjectName(QStringLiteral("StudentNavBar"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void StudentNavBar::setCurrentTab(int tab)
{
    // Repaints only when the tab actually changes.
    if (tab != m_current) {
        m_current = tab;
        update();
    }
}

void StudentNavBar::setGlowShown(bool shown)
{
    m_glowShown = shown;
    update();
}

QRectF StudentNavBar::tapRect(int tab) const
{
    const shell::TapArea area = shell::kStudentBarTapAreas.at(size_t(tab));
    // Tap areas are stored as fractions of the width and span the full height. A left of 0.5 and
    // width of 0.2 in a 600-pixel bar gives x 300 and width 120.
    return {area.left * width(), 0, area.width * width(), double(height())};
}

void StudentNavBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF bar = size();
    QColor glow(kBrandColor);
    glow.setAlphaF(0.55);
    const QPixmap image = studentNavBarImage();
    if (!image.isNull()) {
        if (m_glowShown) {
            // The glow is painted before the image, so it shows only where the artwork is
            // transparent. The translucent widget background lets it blend with what lies behind.
            paintNavGlow(painter, shell::glowRect(m_current, bar), glow);
        }
        painter.drawPixmap(QRectF(QPointF(0, 0), bar), image, QRectF(image.rect()));
        return;
    }
    // Without the artwork the bar still names its tabs, the glow drawn over its plain ground.
    painter.setPen(Qt::NoPen);
    // Alpha 235 leaves the plain ground slightly see-through.
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), bar).adjusted(1, 1, -1, -1), theme_radius::navBar, theme_radius::navBar);
    // The fallback glow is fainter and tighter (blur 8, spread 0) so it does not swamp the text
    // labels.
    glow.setAlphaF(0.25);
    if (m_glowShown) {
        paintNavGlow(painter, shell::glowRect(m_current, bar), glow, 8, 0);
    }
    painter.setPen(QColor(theme_colors::appBarText));
    for (int tab = 0; tab < shell::kStudentTabCount; ++tab) {
        // `value` gives an empty string when there are fewer labels than tabs, so the cell is left
        // blank.
        painter.drawText(tapRect(tab).adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextWordWrap, m_labels.value(tab));
    }
}

void StudentNavBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // A press-and-release outside every tap area emits nothing.
        if (const auto tab = shell::tabAtBarX(event->position().x(), width())) {
            Q_EMIT tabTapped(*tab);
        }
    }
}

bool StudentNavBar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (const auto tab = shell::tabAtBarX(help->pos().x(), width())) {
            // Passing the tap rectangle makes the tooltip hide once the cursor leaves that tab.
            QToolTip::showText(help->globalPos(), m_labels.value(*tab), this, tapRect(*tab).toRect());
        } else {
            QToolTip::hideText();
        }
        // The event counts as handled in both branches, so the base class never shows its own
        // tooltip.
        return true;
    }
    return QWidget::event(event);
}

} // namespace lumivra::widgets
