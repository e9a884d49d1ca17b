/*
 * Draws one selectable picker row: a badge pixmap, a title, an optional muted subtitle and a fixed
 * slot for a check mark, laid out left to right. The checked state is fixed at construction: it
 * gives a demi-bold title, a brand-coloured check icon and a slightly stronger background tint. A
 * left click released inside the row, or Return, Enter or Space, emits `activated`; the row never
 * changes its own state, and its owner decides what happens next. The two static helpers draw the
 * round 28-pixel badges that the picker passes in.
 */
#include "core/widgets/theme/ThemePickerRow.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/theme/VeyTheme.h"
#include "core/widgets/kit/MaterialIcon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace lumivra::widgets {

namespace {

// The badge side in logical pixels. It is shared by the badge label's size and by both badge
// painters.
constexpr int badgeSize = 28;

} // namespace

ThemePickerRow::ThemePickerRow(const QPixmap &badge, const QString &title, const QString &subtitle, bool checked,
                               QWidget *parent)
    : QWidget(parent), m_title(new QLabel(title)), m_checked(checked)
{
    setObjectName(QStringLiteral("ThemePickerRow"));
    setCursor(Qt::PointingHandCursor);
    // StrongFocus lets keyboard users reach each row, which keyPressEvent then activates.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(title);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(theme_space::inset, theme_space::list, theme_space::inset, theme_space::list);
    layout->setSpacing(theme_space::beside);

    auto *badgeLabel = new QLabel;
    badgeLabel->setPixmap(badge);
    badgeLabel->setFixedSize(badgeSize, badgeSize);
    layout->addWidget(badgeLabel);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme_space::lines);
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.05);
    if (checked) {
        titleFont.setWeight(QFont::DemiBold);
    }
    m_title->setFont(titleFont);
    texts->addWidget(m_title);
    // An empty subtitle adds no label, so the row has no blank second line.
    if (!subtitle.isEmpty()) {
        auto *sub = new QLabel(subtitle);
        sub->setWordWrap(true);
        QFont subFont = sub->font();
        subFont.setPointSizeF(subFont.pointSizeF() * 0.9);
        sub->setFont(subFont);
        sub->setStyleSheet(themeStyle(QStringLiteral("color: {muted};")));
        texts->addWidget(sub);
    }
    layout->addLayout(texts, 1);

    auto *check = new QLabel;
    // The check label is 24×24 even when it is empty, so titles line up whether a row is checked
    // or not.
    check->setFixedSize(24, 24);
    if (checked) {
        check->setPixmap(materialPixmap(QStringLiteral("check"), QColor::fromRgba(brandColor), 24, devicePixelRatioF()));
        // Only the checked row's check label gets this object name, so the current choice can be
        // found by name.
        check->setObjectName(QStringLiteral("ThemePickerCheck"));
    }
    layout->addWidget(check);
}

QString ThemePickerRow::title() const
{
    return m_title->text();
}

QPixmap ThemePickerRow::colorBadge(const QColor &color, qreal devicePixelRatio)
{
    // The pixmap is allocated in device pixels, and setDevicePixelRatio lets the painter work in
    // logical units. At a ratio of 2 this is a 56×56 pixmap painted as 28×28.
    QPixmap pixmap(QSize(badgeSize, badgeSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(15, 23, 42, 40), 1));
    painter.setBrush(color);
    // The circle is inset by 4.5 on each side, giving a 19-unit diameter. The half-unit offset
    // puts the 1-pixel outline on pixel centres at ratio 1.
    painter.drawEllipse(QRectF(4.5, 4.5, badgeSize - 9, badgeSize - 9));
    return pixmap;
}

QPixmap ThemePickerRow::iconBadge(const QString &iconName, const QColor &color, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(badgeSize, badgeSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = color;
    // The backing circle is the icon colour at 14% opacity. The 18-unit icon at (5, 5) leaves a
    // 5-unit margin on every side: 5 + 18 + 5 = 28.
    tint.setAlphaF(0.14f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawEllipse(QRectF(0, 0, badgeSize, badgeSize));
    painter.drawPixmap(QPointF(5, 5), materialPixmap(iconName, color, badgeSize - 10, devicePixelRatio));
    return pixmap;
}

void ThemePickerRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A release counts only when it lands inside the row, so dragging off the row before release
    // does not activate it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit activated();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ThemePickerRow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit activated();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ThemePickerRow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // A tint is painted only for the checked, focused or hovered row: 8% brand for the checked row
    // and 5% otherwise.
    if (!m_checked && !hasFocus() && !underMouse()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = QColor::fromRgba(brandColor);
    tint.setAlphaF(m_checked ? 0.08f : 0.05f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    // The rounded rectangle is inset 4 units horizontally and 1 unit vertically, so neighbouring
    // tints do not touch.
    painter.drawRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), theme_radius::card, theme_radius::card);
}

} // namespace lumivra::widgets
