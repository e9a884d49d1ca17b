/*
 * Paints one lesson tile by hand inside a rounded clip. With a picture, the picture is scaled to
 * cover the tile under a dark fade; without one, a play icon sits on pale blue. In both cases the
 * title is laid out at the bottom, and a brand ring is drawn while the tile has focus. The source
 * image is loaded once in the constructor. A cover-scaled copy is cached in m_scaled, dropped on
 * each resize and rebuilt on the next paint. A mouse release inside the tile, or Return, Enter or
 * Space, calls tap, which runs the callback if it is set.
 */
#include "features/student/home/LessonTile.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/widgets/kit/MaterialIcon.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace lumivra {

namespace {

constexpr qreal kTileRadius = theme_radius::panel;
constexpr int kTilePadding = 12;
const QColor kFaintBlue(theme_colors::brandPale);

} // namespace

LessonTile::LessonTile(LessonInfo lesson, QString title, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent), m_lesson(std::move(lesson)), m_title(std::move(title)), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("LessonTile"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(m_title);
    // A lesson without an image path leaves m_source null; both the paint branch and the title
    // alignment test for that.
    if (m_lesson.imagePath) {
        m_source = QPixmap(QStringLiteral(":/") + *m_lesson.imagePath);
    }
}

void LessonTile::tap()
{
    if (m_onTap) {
        m_onTap();
    }
}

void LessonTile::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Clearing the cached copy makes the next paint rescale from the source at the new size.
    m_scaled = QPixmap();
}

void LessonTile::paintTitle(QPainter &painter, const QRectF &area, const QColor &color, int maxLines) const
{
    QFont font = this->font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(color);
    // Lay the title out line by line so that the last allowed line ends in an ellipsis.
    QTextLayout layout(m_title, font);
    layout.beginLayout();
    QList<QTextLine> lines;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(area.width());
        lines.append(line);
    }
    layout.endLayout();
    const QFontMetricsF metrics(font);
    const int shown = std::min<int>(int(lines.size()), maxLines);
    const qreal lineHeight = metrics.lineSpacing();
    // Lines are stacked upwards from the area's bottom, so the title sits at the foot of the tile
    // whatever its line count.
    qreal y = area.bottom() - shown * lineHeight;
    for (int i = 0; i < shown; ++i) {
        QString text = m_title.mid(lines[i].textStart(), lines[i].textLength()).trimmed();
        if (i == shown - 1 && shown < lines.size()) {
            // If the title needs more lines than allowed, the last shown line takes all the
            // remaining text and is elided. For example, a title that breaks into 4 lines with
            // maxLines 3 shows lines one and two, then line three's start through the title's end,
            // cut with an ellipsis.
            text = metrics.elidedText(m_title.mid(lines[i].textStart()), Qt::ElideRight, area.width());
        }
        const Qt::Alignment align = (m_source.isNull() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
        painter.drawText(QRectF(area.left(), y, area.width(), lineHeight), int(align), text);
        y += lineHeight;
    }
}

void LessonTile::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = rect();
    QPainterPath clip;
    clip.addRoundedRect(bounds, kTileRadius, kTileRadius);
    painter.setClipPath(clip);
    painter.fillRect(bounds, kFaintBlue);

    if (m_source.isNull()) {
        // The icon is 30% of the tile height, held between 24 and 64: a height of 150 gives 45,
        // and a height of 300 gives 64.
        const int icon = std::clamp(int(height() * 0.3), 24, 64);
        const QPixmap play =
            widgets::materialPixmap(QStringLiteral("play_circle"), QColor(theme_colors::brand), icon, devicePixelRatioF());
        painter.drawPixmap(QPointF((width() - icon) / 2.0, height() * 0.22), play);
        paintTitle(painter, bounds.adjusted(kTilePadding, 0, -kTilePadding, -kTilePadding), QColor(theme_colors::appBarText), 2);
    } else {
        const qreal ratio = devicePixelRatioF();
        if (m_scaled.isNull()) {
            // Cover scaling fills the tile at device resolution; centring below splits any
            // overflow evenly, and the rounded clip trims it.
            m_scaled = m_source.scaled(size() * ratio, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            m_scaled.setDevicePixelRatio(ratio);
        }
        const QSizeF shown = m_scaled.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), m_scaled);
        // The fade starts clear at 45% of the height and reaches alpha 191 at the bottom,
        // darkening the picture behind the white title.
        QLinearGradient fade(0, height() * 0.45, 0, height());
        fade.setColorAt(0, QColor(0, 0, 0, 0));
        fade.setColorAt(1, QColor(0, 0, 0, 191));
        painter.fillRect(bounds, fade);
        paintTitle(painter, bounds.adjusted(kTilePadding, 0, -kTilePadding, -kTilePadding), Qt::white, 3);
    }
    if (hasFocus()) {
        // Clipping is turned off so the rounded clip path does not shave the 2-pixel pen; the
        // one-pixel inset keeps the stroke inside the widget.
        painter.setClipping(false);
        painter.setPen(QPen(QColor(theme_colors::brand), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), kTileRadius, kTileRadius);
    }
}

void LessonTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void LessonTile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumivra
