/*
 * Draws the student rail as a column of equal cells, one per tab, with each tab's image fitted
 * inside its padded cell and a glow behind the current tab's image. `cellRect` divides the height
 * evenly. `imageRect` fits the image into that cell, and `tabAt` reverses the division for clicks
 * and tooltips. If an image is missing, the cell shows a white rounded square with the tab's
 * label. The owner moves the glow with `setCurrentTab`, and a left click emits `tabTapped`.
 */
#include "core/widgets/shell/StudentNavRail.h"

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

namespace {
// Space kept clear on each side between a cell's edge and its image or glow.
constexpr double kCellPadding = 8;
}

StudentNavRail::StudentNavRail(QStringList labels, QWidget *parent) : QWidget(parent), m_labels(std::move(labels))
{
    setObjectName(QStringLiteral("StudentNavRail"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void StudentNavRail::setCurrentTab(int tab)
{
    if (tab != m_current) {
        m_current = tab;
        update();
    }
}

QRectF StudentNavRail::cellRect(int tab) const
{
    // A 600-pixel rail split into 6 cells gives 100-pixel cells, so tab 2 runs from y 200 to 300.
    const double cellHeight = double(height()) / shell::kStudentTabCount;
    return {0, tab * cellHeight, double(width()), cellHeight};
}

QRectF StudentNavRail::imageRect(int tab) const
{
    const QRectF cell = cellRect(tab).adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding);
    const QPixmap image = studentNavRailImage(tab);
    // A missing image counts as 1 × 1. Scaled with its aspect ratio kept, that becomes a square as
    // wide as the shorter side of the padded cell.
    QSizeF size = image.isNull() ? QSizeF(1, 1) : QSizeF(image.size());
    size.scale(cell.size(), Qt::KeepAspectRatio);
    return {cell.center().x() - size.width() / 2, cell.center().y() - size.height() / 2, size.width(), size.height()};
}

int StudentNavRail::tabAt(QPointF point) const
{
    // Returns -1 outside the rail. Checking for zero height also avoids dividing by zero below.
    if (height() <= 0 || point.y() < 0 || point.y() >= height()) {
        return -1;
    }
    // The clamp keeps a rounding result at the bottom edge inside the last cell. In a 600-pixel
    // rail with 6 cells, y 250 gives 250/100 = 2.5, which truncates to tab 2.
    return std::min(int(point.y() / (double(height()) / shell::kStudentTabCount)), shell::kStudentTabCount - 1);
}

void StudentNavRail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QColor glow(kBrandColor);
    glow.setAlphaF(0.55);
    // One glow goes behind the current image before any image is drawn, so no later tab covers it.
    // It is drawn even when that image is missing.
    paintNavGlow(painter, imageRect(m_current), glow);
    for (int tab = 0; tab < shell::kStudentTabCount; ++tab) {
        const QRectF target = imageRect(tab);
        const QPixmap image = studentNavRailImage(tab);
        if (!image.isNull()) {
            painter.drawPixmap(target, image, QRectF(image.rect()));
            continue;
        }
        // Without the artwork the cell still names its tab.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // The fallback square uses the same rectangle as the image would, so the glow still frames
        // it.
        painter.drawRoundedRect(target, theme_radius::pill, theme_radius::pill);
        painter.setPen(QColor(theme_colors::appBarText));
        painter.drawText(target.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, m_labels.value(tab));
    }
}

void StudentNavRail::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Only a left release inside the rail emits; a release outside it gives -1.
        if (const int tab = tabAt(event->position()); tab >= 0) {
            Q_EMIT tabTapped(tab);
        }
    }
}

bool StudentNavRail::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int tab = tabAt(help->pos());
        if (tab >= 0) {
            // The tooltip is tied to the whole cell, not just the image, so it stays open while
            // the cursor is anywhere in that tab's cell.
            QToolTip::showText(help->globalPos(), m_labels.value(tab), this, cellRect(tab).toRect());
        } else {
            QToolTip::hideText();
        }
        // The event counts as handled in both branches, so the base class never shows a tooltip of
        // its own.
        return true;
    }
    return QWidget::event(event);
}

} // namespace lumivra::widgets
