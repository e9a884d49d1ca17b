/*
 * Draws a pressable list card in the sticker look and forwards its taps. The constructor lays out
 * the icon, the texts and the chevron. Mouse presses and releases call pressTo, which animates the
 * shadow offset that paintEvent reads on each frame. The face is drawn shifted by however much the
 * shadow has shrunk, so a pressed card seems pushed onto its shadow. A release inside the card, or
 * Return, Enter or Space, calls the tap callback.
 */
#include "features/student/phonics/StickerListCard.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace lumivra {

namespace {

constexpr qreal kShadowUp = 5;
constexpr qreal kShadowDown = 1.5;
constexpr qreal kOutline = 3;
constexpr int kIconSize = 64;

} // namespace

StickerListCard::StickerListCard(QRgb color, const QString &iconName, const QString &title, const QString &description,
                                 std::function<void()> onTap, QWidget *parent)
    : QWidget(parent), m_color(color), m_title(title), m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(title);
    // Both ends start at kShadowUp, so an idle card rests with its full shadow, and each animation
    // value repaints the card.
    m_shadow.setDuration(110);
    m_shadow.setStartValue(kShadowUp);
    m_shadow.setEndValue(kShadowUp);
    connect(&m_shadow, &QVariantAnimation::valueChanged, this, [this] { update(); });

    auto *row = new QHBoxLayout(this);
    const int edge = theme_space::inset;
    // Extra right and bottom margin reserves room for the shadow, so the content stays on the
    // face.
    row->setContentsMargins(edge, edge, edge + int(kShadowUp), edge + int(kShadowUp));
    row->setSpacing(theme_space::beside);
    auto *icon = new QLabel(this);
    icon->setFixedSize(kIconSize, kIconSize);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(widgets::materialPixmap(iconName, Qt::white, kIconSize - theme_space::block, devicePixelRatioF()));
    icon->setStyleSheet(themeStyle(QStringLiteral("background: {stickerOutline@0.18}; border-radius: %1;"))
                            .arg(cssPx(theme_radius::box)));
    row->addWidget(icon);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme_space::lines);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setWordWrap(true);
    titleLabel->setStyleSheet(themeStyle(QStringLiteral("color: {stickerOutline}; font-weight: bold; font-size: 19px;")));
    auto *descriptionLabel = new QLabel(description, this);
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setStyleSheet(themeStyle(QStringLiteral("color: {stickerOutline}; font-size: 13px;")));
    texts->addStretch(1);
    texts->addWidget(titleLabel);
    texts->addWidget(descriptionLabel);
    texts->addStretch(1);
    row->addLayout(texts, 1);

    auto *chevron = new QLabel(this);
    chevron->setPixmap(widgets::materialPixmap(QStringLiteral("chevron_right"), QColor(theme_colors::stickerOutline), 28,
                                               devicePixelRatioF()));
    row->addWidget(chevron);
}

void StickerListCard::pressTo(bool pressed)
{
    m_pressed = pressed;
    m_shadow.stop();
    // The animation starts from the current value, so pressing during a release animation
    // continues from there instead of jumping.
    m_shadow.setStartValue(m_shadow.currentValue().isValid() ? m_shadow.currentValue() : QVariant(kShadowUp));
    m_shadow.setEndValue(pressed ? kShadowDown : kShadowUp);
    m_shadow.start();
}

void StickerListCard::paintEvent(QPaintEvent *)
{
    // When the animation has no value yet, the card is drawn at rest.
    const qreal shadow = m_shadow.currentValue().isValid() ? m_shadow.currentValue().toReal() : kShadowUp;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal half = kOutline / 2;
    // The face is offset by kShadowUp minus the shadow, and the shadow sits at face plus shadow,
    // so the shadow always lands at half plus 5. At rest (shadow 5) the face is at half. Pressed
    // (shadow 1.5) the face moves 3.5 px down and right. The size leaves room for the outline and
    // the shadow.
    const QRectF face(half + (kShadowUp - shadow), half + (kShadowUp - shadow), width() - kOutline - kShadowUp,
                      height() - kOutline - kShadowUp);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(theme_colors::stickerOutline));
    painter.drawRoundedRect(face.translated(shadow, shadow), theme_radius::panel, theme_radius::panel);
    painter.setPen(QPen(QColor(theme_colors::stickerOutline), kOutline));
    painter.setBrush(QColor(m_color));
    // The outline pen is centred on the path, and the half-outline inset keeps it inside the
    // widget.
    painter.drawRoundedRect(face, theme_radius::panel, theme_radius::panel);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(theme_colors::white), 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The keyboard focus ring is a dotted white outline 5 px inside the face.
        painter.drawRoundedRect(face.adjusted(5, 5, -5, -5), theme_radius::box, theme_radius::box);
    }
}

void StickerListCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressTo(true);
    }
}

void StickerListCard::mouseReleaseEvent(QMouseEvent *event)
{
    // A release without a matching left press is ignored.
    if (!m_pressed) {
        return;
    }
    pressTo(false);
    // The tap fires only when the left button is released inside the card, so dragging off the
    // card cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) {
        m_onTap();
    }
}

void StickerListCard::keyPressEvent(QKeyEvent *event)
{
    // Keyboard activation calls the callback straight away, without the press animation. Other
    // keys go to QWidget.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && m_onTap) {
        m_onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumivra
