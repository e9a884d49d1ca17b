/*
 * Builds a tappable portal tile from a tinted icon square, a title with an optional subtitle, and
 * a chevron, all styled from the given colour. The constructor only lays out the children. The two
 * event handlers run the stored onTap on a left click released inside the tile, or on Return,
 * Enter or Space while the tile has focus, and pass every other event to QFrame.
 */
#include "core/widgets/portal/ActionTile.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace lumivra::widgets {

ActionTile::ActionTile(const QString &title, const QString &iconName, std::function<void()> onTap, QColor color,
                       const QString &subtitle, QWidget *parent)
    : QFrame(parent), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("ActionTile"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The object-name selector keeps these rules off the child labels. The two-string arg fills %1
    // (the colour at 15% alpha) and %2 (the full colour for the 2px focus ring), and the later arg
    // fills %3 with the radius.
    setStyleSheet(QStringLiteral("QFrame#ActionTile { background: white; border-radius: %3; border: 1px solid %1; }"
                                 "QFrame#ActionTile:focus { border: 2px solid %2; }")
                      .arg(cssRgba(color.rgb(), 0.15), color.name()).arg(cssPx(theme_radius::actionTile)));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme_space::beside, theme_space::block, theme_space::beside, theme_space::block);
    row->setSpacing(theme_space::beside);

    auto *icon = new QLabel(this);
    icon->setFixedSize(44, 44);
    icon->setAlignment(Qt::AlignCenter);
    // The icon is rasterised at the pixel ratio the widget reports when it is built.
    icon->setPixmap(materialPixmap(iconName, color, 24, devicePixelRatioF()));
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: %2; border: none;")
                            .arg(cssRgba(color.rgb(), 0.12))
                            .arg(cssPx(theme_radius::box)));
    row->addWidget(icon);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme_space::lines);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("ActionTileTitle"));
    titleLabel->setStyleSheet(QStringLiteral("font-weight: 600; border: none; background: transparent;"));
    titleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        auto *subtitleLabel = new QLabel(subtitle, this);
        subtitleLabel->setWordWrap(true);
        subtitleLabel->setStyleSheet(
            themeStyle(QStringLiteral("color: {muted}; font-size: 12px; border: none; background: transparent;")));
        texts->addWidget(subtitleLabel);
    }
    // Stretch 1 gives the texts all the spare width, so the icon and chevron keep their sizes.
    row->addLayout(texts, 1);

    auto *chevron = new QLabel(this);
    chevron->setPixmap(
        materialPixmap(QStringLiteral("chevron_right"), QColor(theme_colors::faint), 22, devicePixelRatioF()));
    chevron->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    row->addWidget(chevron);
}

void ActionTile::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must land inside the tile, so dragging off cancels the tap; a tile with no
    // callback lets the event through to QFrame.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) {
        m_onTap();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void ActionTile::keyPressEvent(QKeyEvent *event)
{
    // Return, Enter and Space are taken only when a callback exists; otherwise they reach QFrame.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && m_onTap) {
        m_onTap();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace lumivra::widgets
