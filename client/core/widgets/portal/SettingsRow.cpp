/*
 * Builds one tappable settings row: a 24px icon, a title with an optional subtitle, and a chevron.
 * A given colour tints both the icon and the title; without one, the icon takes the brand colour
 * and the title gets no colour rule. A left click released inside the row, or Return, Enter or
 * Space while the row has focus, runs the stored callback; other input goes to QWidget.
 */
#include "core/widgets/portal/SettingsRow.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace lumivra::widgets {

SettingsRow::SettingsRow(const QString &title, const QString &iconName, const QString &subtitle,
                         std::optional<QColor> color, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("SettingsRow"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    const QColor iconColor = color.value_or(QColor(kBrandColor));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme_space::inset, theme_space::block, theme_space::inset, theme_space::block);
    row->setSpacing(theme_space::inset);
    auto *icon = new QLabel(this);
    icon->setFixedWidth(24);
    icon->setPixmap(materialPixmap(iconName, iconColor, 24, devicePixelRatioF()));
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme_space::lines);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("SettingsRowTitle"));
    // The title gets a colour rule only when a colour was given.
    if (color) {
        titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(color->name()));
    }
    texts->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        auto *subtitleLabel = new QLabel(subtitle, this);
        subtitleLabel->setWordWrap(true);
        subtitleLabel->setStyleSheet(themeStyle(QStringLiteral("color: {muted}; font-size: 12px;")));
        texts->addWidget(subtitleLabel);
    }
    // Stretch 1 gives the texts the spare width, so the icon and chevron keep their sizes.
    row->addLayout(texts, 1);
    auto *chevron = new QLabel(this);
    chevron->setPixmap(
        materialPixmap(QStringLiteral("chevron_right"), QColor(theme_colors::faint), 22, devicePixelRatioF()));
    row->addWidget(chevron);
}

void SettingsRow::mouseReleaseEvent(QMouseEvent *event)
{
    // The event needs the left button, a release point inside the row and a callback; a row built
    // with the default empty onTap passes it on.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) {
        m_onTap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SettingsRow::keyPressEvent(QKeyEvent *event)
{
    // Return, Enter and Space are taken only when a callback exists.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && m_onTap) {
        m_onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumivra::widgets
