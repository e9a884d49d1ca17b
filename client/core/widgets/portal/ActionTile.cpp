#include "core/widgets/portal/ActionTile.h"

#include "core/widgets/kit/MaterialIcon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace lumivra::widgets {

namespace {
QString rgba(const QColor &color, double alpha)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alpha);
}
} // namespace

ActionTile::ActionTile(const QString &title, const QString &iconName, std::function<void()> onTap, QColor color,
                       const QString &subtitle, QWidget *parent)
    : QFrame(parent), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("ActionTile"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QFrame#ActionTile { background: white; border-radius: 18px; border: 1px solid %1; }"
                                 "QFrame#ActionTile:focus { border: 2px solid %2; }")
                      .arg(rgba(color, 0.15), color.name()));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);

    auto *icon = new QLabel(this);
    icon->setFixedSize(44, 44);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(materialPixmap(iconName, color, 24, devicePixelRatioF()));
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px; border: none;").arg(rgba(color, 0.12)));
    row->addWidget(icon);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("ActionTileTitle"));
    titleLabel->setStyleSheet(QStringLiteral("font-weight: 600; border: none; background: transparent;"));
    titleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        auto *subtitleLabel = new QLabel(subtitle, this);
        subtitleLabel->setWordWrap(true);
        subtitleLabel->setStyleSheet(
            QStringLiteral("color: #64748B; font-size: 12px; border: none; background: transparent;"));
        texts->addWidget(subtitleLabel);
    }
    row->addLayout(texts, 1);

    auto *chevron = new QLabel(this);
    chevron->setPixmap(materialPixmap(QStringLiteral("chevron_right"), QColor(0xFF94A3B8), 22, devicePixelRatioF()));
    chevron->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    row->addWidget(chevron);
}

void ActionTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) {
        m_onTap();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void ActionTile::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && m_onTap) {
        m_onTap();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace lumivra::widgets
