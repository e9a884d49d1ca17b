/*
 * Paints a horizontal strip of tip cards and moves it by drag, sideways wheel or animation. A
 * continuous scroll value in pages drives painting. setScroll clamps it and emits
 * currentPageChanged whenever its rounded value changes. Drags call setScroll directly and
 * animations call it through valueChanged. Releases and wheel steps always finish by animating to
 * a whole page.
 */
#include "features/shared/daily_tips/TipPager.h"

#include "core/theme/AccentColors.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace lumivra {

namespace {

constexpr int kCardMaxWidth = 340;
constexpr int kCardMaxHeight = 520;
constexpr int kCardMargin = 20;   // above and below the card
constexpr int kPagerRadius = theme_radius::hero;
constexpr int kBand = 10;
constexpr int kInset = 26;         // text inside the card
constexpr int kHeaderHeight = 44;
constexpr int kFooterHeight = 44;
constexpr int kSwipeDurationMs = 300;

const char *const kDayPrefix = "Day ";                                  // the same in every language
const char *const kFooter = "SWIPE OR USE ARROWS TO BROWSE";            // the same in every language

QFont sized(QFont font, int pixels, QFont::Weight weight)
{
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

} // namespace

TipPager::TipPager(QStringList tips, qsizetype start, QWidget *parent)
    : QWidget(parent), m_tips(std::move(tips)), m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("tipPager"));
    setMinimumSize(200, 320);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::OpenHandCursor);
    m_page = m_tips.isEmpty() ? 0 : std::clamp<qsizetype>(start, 0, m_tips.size() - 1);
    m_scroll = static_cast<double>(m_page);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setScroll(value.toDouble()); });
}

bool TipPager::isAnimating() const { return m_animation->state() == QAbstractAnimation::Running; }

void TipPager::animateTo(qsizetype page, int durationMs)
{
    if (m_tips.isEmpty()) {
        return;
    }
    // Clamping makes a request past either end slide to the first or last card. Starting from
    // m_scroll rather than m_page lets an interrupted slide or a drag continue from where the
    // strip stands. The duration is at least 1 ms.
    const double target = static_cast<double>(std::clamp<qsizetype>(page, 0, m_tips.size() - 1));
    m_animation->stop();
    m_animation->setStartValue(m_scroll);
    m_animation->setEndValue(target);
    m_animation->setDuration(std::max(durationMs, 1));
    m_animation->start();
}

void TipPager::setScroll(double scroll)
{
    const double last = m_tips.isEmpty() ? 0.0 : static_cast<double>(m_tips.size() - 1);
    m_scroll = std::clamp(scroll, 0.0, last);
    // lround rounds halves away from zero: a scroll of 2.49 shows page 2 and 2.5 shows page 3, so
    // the page and the signal turn at the midpoint of a slide.
    const auto page = static_cast<qsizetype>(std::lround(m_scroll));
    update();
    if (page != m_page) {
        m_page = page;
        emit currentPageChanged(page);
    }
}

QRect TipPager::cardRect(const QSize &size)
{
    // The card is at most 340 by 520 px, keeps 8 px on each side and 20 px above and below, and is
    // centred. In a 400 by 600 pager it is 340 by 520 at (30, 40).
    const int width = std::min(kCardMaxWidth, size.width() - 16);
    const int height = std::min(kCardMaxHeight, size.height() - 2 * kCardMargin);
    return {(size.width() - width) / 2, kCardMargin + (size.height() - 2 * kCardMargin - height) / 2, width, height};
}

QRect TipPager::textRect(const QRect &card)
{
    // Leaves room for the colour band and the header on top and the footer below; a 340 by 520
    // card gives a 288 by 422 text area.
    return card.adjusted(kInset, kBand + kHeaderHeight, -kInset, -kFooterHeight);
}

int TipPager::tipTextSize(const QString &text, const QSize &area, const QFont &base)
{
    // Tries sizes from 22 down to 14 px and returns the first whose wrapped text fits both ways.
    // When none fits, 13 is returned without being measured.
    for (int pixels = kTextSize; pixels > kMinimumTextSize; --pixels) {
        const QFontMetrics metrics(sized(base, pixels, QFont::Bold));
        const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), area),
                                                  Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.height() <= area.height() && needed.width() <= area.width()) {
            return pixels;
        }
    }
    return kMinimumTextSize;
}

void TipPager::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect card = cardRect(size());
    // Only the card at floor(m_scroll) and the next one can show. At scroll 2.3 in a 400 px pager,
    // card 2 shifts by -120 px and card 3 by +280 px. On a whole page the next card's shift equals
    // the width, so that card is skipped.
    const auto first = static_cast<qsizetype>(std::floor(m_scroll));
    for (qsizetype page = first; page <= first + 1 && page < m_tips.size(); ++page) {
        const double shift = (static_cast<double>(page) - m_scroll) * width();
        if (std::abs(shift) >= width()) {
            continue;
        }
        paintCard(painter, card.translated(static_cast<int>(std::lround(shift)), 0), page);
    }
}

void TipPager::paintCard(QPainter &painter, const QRect &card, qsizetype page) const
{
    // A soft shadow: a few widening, fading outlines under the card.
    painter.setPen(Qt::NoPen);
    // Each rect is a pixel wider, sits 6 px lower and has alpha 7, so the overlapping layers are
    // darkest near the card.
    for (int spread = 1; spread <= 8; ++spread) {
        QColor shade(theme_colors::heading);
        shade.setAlpha(7);
        painter.setBrush(shade);
        painter.drawRoundedRect(QRectF(card).adjusted(-spread, -spread + 6, spread, spread + 6), kPagerRadius + spread,
                                kPagerRadius + spread);
    }
    QPainterPath shape;
    shape.addRoundedRect(QRectF(card), kPagerRadius, kPagerRadius);
    painter.fillPath(shape, QColor(theme_colors::white));

    // Clipping to the rounded shape makes the band follow the card's top corners; restore() drops
    // the clip before the text is drawn.
    painter.save();
    painter.setClipPath(shape);
    QLinearGradient band(card.topLeft(), card.topRight());
    band.setColorAt(0, QColor(theme_colors::indigo));
    band.setColorAt(1, QColor(theme_colors::orchid));
    painter.fillRect(QRect(card.left(), card.top(), card.width(), kBand), band);
    painter.restore();

    const QRect header(card.left() + kInset, card.top() + kBand + 12, card.width() - 2 * kInset, kHeaderHeight - 16);
    painter.setFont(sized(font(), 13, QFont::Bold));
    painter.setPen(QColor(theme_colors::muted));
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromLatin1(kDayPrefix) + QString::number(page + 1));
    // The marker: one long indigo bar, two short grey ones.
    const int barY = header.center().y() - 2;
    // Starts 48 px left of the header's right edge, so the bars (22, 8 and 8 px with gaps of 6 and
    // 4) end at that edge. The marker is the same on every page.
    int barX = header.right() - (22 + 6 + 8 + 4 + 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(theme_colors::indigo));
    constexpr int kBarHeight = 5;
    constexpr qreal kBarRadius = kBarHeight / 2.0;
    painter.drawRoundedRect(QRect(barX, barY, 22, kBarHeight), kBarRadius, kBarRadius);
    painter.setBrush(QColor(theme_colors::border));
    barX += 22 + 6;
    painter.drawRoundedRect(QRect(barX, barY, 8, kBarHeight), kBarRadius, kBarRadius);
    barX += 8 + 4;
    painter.drawRoundedRect(QRect(barX, barY, 8, kBarHeight), kBarRadius, kBarRadius);

    const QRect text = textRect(card);
    const QString tip = m_tips.at(page);
    painter.setFont(sized(font(), tipTextSize(tip, text.size(), font()), QFont::Bold));
    painter.setPen(QColor(theme_colors::headingSoft));
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, tip);

    QFont footer = sized(font(), 10, QFont::Bold);
    footer.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    painter.setFont(footer);
    painter.setPen(QColor(theme_colors::faint));
    painter.drawText(QRect(card.left() + 8, card.bottom() - kFooterHeight, card.width() - 16, kFooterHeight - 8),
                     Qt::AlignCenter, QString::fromLatin1(kFooter));
}

void TipPager::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_tips.isEmpty()) {
        return;
    }
    // Stopping the animation lets a drag catch a slide mid-way from its current scroll. Non-left
    // buttons and empty lists never start a drag.
    m_animation->stop();
    m_dragging = true;
    m_dragStartX = event->position().x();
    m_dragStartScroll = m_scroll;
    setCursor(Qt::ClosedHandCursor);
}

void TipPager::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || width() <= 0) {
        return;
    }
    setScroll(m_dragStartScroll - (event->position().x() - m_dragStartX) / width());
}

void TipPager::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        return;
    }
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    // A fifth of the width is enough to turn the page; less springs back.
    const double moved = (event->position().x() - m_dragStartX) / std::max(width(), 1);
    const auto from = static_cast<qsizetype>(std::lround(m_dragStartScroll));
    qsizetype target = from;
    if (moved <= -0.2) {
        target = from + 1;
    } else if (moved >= 0.2) {
        target = from - 1;
    }
    animateTo(target, kSwipeDurationMs);
}

void TipPager::wheelEvent(QWheelEvent *event)
{
    // A sideways scroll (touchpad) turns one page per gesture step.
    const QPoint delta = event->angleDelta();
    // Mostly vertical scrolls are ignored and pass on to the parent. Steps arriving while a slide
    // runs are ignored too, so one gesture can't skip several pages. A negative x delta moves to
    // the next page.
    if (std::abs(delta.x()) <= std::abs(delta.y()) || delta.x() == 0 || isAnimating()) {
        event->ignore();
        return;
    }
    animateTo(m_page + (delta.x() < 0 ? 1 : -1), kSwipeDurationMs);
    event->accept();
}

} // namespace lumivra
