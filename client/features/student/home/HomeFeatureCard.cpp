/*
 * Builds a tappable home card as a frame with a horizontal row: a fixed 84-pixel picture, a
 * stretching column of word-wrapped title and subtitle kept vertically centred by stretches, and a
 * chevron. cardPicture renders the picture once, at construction, at the widget's device pixel
 * ratio. If the resource does not load, it falls back to a pale brand fill. A left-button release
 * inside the card, or Return, Enter or Space while it has focus, all go to tap, which calls the
 * stored callback if one was given.
 */
#include "features/student/home/HomeFeatureCard.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/widgets/kit/MaterialIcon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumivra {

namespace {

constexpr int kImageSize = 84;
constexpr qreal kFeatureCardRadius = theme_radius::panel;

// The picture cropped to a square, its left corners rounded like the card's.
QPixmap cardPicture(const QString &imagePath, qreal ratio)
{
    QPixmap out(QSize(kImageSize, kImageSize) * ratio);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    // The clip runs one radius past the square's right side, so its right-hand rounded corners
    // fall outside the pixmap and only the left corners come out rounded.
    clip.addRoundedRect(QRectF(0, 0, kImageSize + kFeatureCardRadius, kImageSize), kFeatureCardRadius, kFeatureCardRadius);
    painter.setClipPath(clip);
    const QPixmap source(QStringLiteral(":/") + imagePath);
    if (source.isNull()) {
        painter.fillRect(QRectF(0, 0, kImageSize, kImageSize), QColor(theme_colors::brandPale));
    } else {
        // Scaling by expansion covers the whole square, and the overflow is then cut evenly from
        // both sides. For example, at ratio 2 a 400×300 source becomes 224×168, and the crop
        // starts at x = (224 − 168) / 2 = 28, y = 0.
        const QPixmap cover = source.scaled(QSize(kImageSize, kImageSize) * ratio, Qt::KeepAspectRatioByExpanding,
                                            Qt::SmoothTransformation);
        const QRect crop((cover.width() - kImageSize * ratio) / 2, (cover.height() - kImageSize * ratio) / 2,
                         int(kImageSize * ratio), int(kImageSize * ratio));
        // The target rectangle is in logical pixels while the crop is in device pixels, so the
        // high-resolution crop fills the 84-pixel square without losing detail.
        painter.drawPixmap(QRectF(0, 0, kImageSize, kImageSize), cover, crop);
    }
    return out;
}

} // namespace

HomeFeatureCard::HomeFeatureCard(const QString &imagePath, const QString &title, const QString &subtitle,
                                 std::function<void()> onTap, QWidget *parent)
    : QFrame(parent), m_title(new QLabel(title, this)), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("HomeFeatureCard"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(themeStyle(QStringLiteral("QFrame#HomeFeatureCard { background: white; border-radius: %1; "
                                 "border: 1px solid {brand@30}; }")).arg(cssPx(theme_radius::panel)));
    auto *row = new QHBoxLayout(this);
    // The zero left margin lets the picture sit flush against the card's left edge; the right
    // margin keeps the chevron off the border.
    row->setContentsMargins(0, 0, theme_space::block, 0);
    row->setSpacing(theme_space::beside);
    auto *picture = new QLabel(this);
    picture->setFixedSize(kImageSize, kImageSize);
    picture->setPixmap(cardPicture(imagePath, devicePixelRatioF()));
    row->addWidget(picture);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme_space::linesLoose);
    texts->addStretch(1);
    m_title->setWordWrap(true);
    m_title->setStyleSheet(themeStyle(QStringLiteral("color: {heading}; font-weight: bold; font-size: 15px; border: none;")));
    texts->addWidget(m_title);
    auto *subtitleLabel = new QLabel(subtitle, this);
    subtitleLabel->setWordWrap(true);
    subtitleLabel->setStyleSheet(themeStyle(QStringLiteral("color: {muted}; font-size: 12px; border: none;")));
    texts->addWidget(subtitleLabel);
    texts->addStretch(1);
    row->addLayout(texts, 1);

    auto *chevron = new QLabel(this);
    chevron->setStyleSheet(QStringLiteral("border: none;"));
    chevron->setPixmap(
        widgets::materialPixmap(QStringLiteral("chevron_right"), QColor(theme_colors::faint), 24, devicePixelRatioF()));
    row->addWidget(chevron);
}

QString HomeFeatureCard::title() const { return m_title->text(); }

void HomeFeatureCard::tap()
{
    if (m_onTap) {
        m_onTap();
    }
}

void HomeFeatureCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Checking the release point means a press on the card that is dragged off before release does
    // not tap it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        tap();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void HomeFeatureCard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        tap();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace lumivra
