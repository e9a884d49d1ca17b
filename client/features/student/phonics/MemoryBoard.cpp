/*
 * Paints the Memory Match cards in one widget and animates the cards that turn over. setCards
 * compares each new card with the one it replaces and records a start time in m_flipStarts for
 * every card whose back side appears or disappears. The 10 ms frame timer drives tick, which
 * repaints the turning cards and settles each one once kFlipMs has passed. paintEvent squeezes a
 * turning card horizontally and shows the old face (from m_shownFaces) in the first half of the
 * turn and the new face in the second. Scaled pictures are cached per path and size, and the cache
 * is refilled after every resize.
 */
#include "features/student/phonics/MemoryBoard.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/MaterialIcon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumivra {

namespace {

constexpr int kRows = 6;
constexpr qreal kGap = theme_space::gap;
constexpr qreal kWidthToHeight = 0.8;

} // namespace

MemoryBoard::MemoryBoard(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_clock.start();
    // Paired with PreciseTimer, this gives roughly 24 frames across a 240 ms turn.
    m_frameTimer.setInterval(10);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &MemoryBoard::tick);
}

QSize MemoryBoard::sizeHint() const
{
    // Four 90-wide columns and six 112-high rows plus their gaps, about the 0.8 width-to-height
    // ratio that cardRect uses.
    return {4 * 90 + 3 * int(kGap), 6 * 112 + 5 * int(kGap)};
}

MemoryBoard::Face MemoryBoard::faceOf(const GameCard &card)
{
    if (card.matched) {
        return Face::Matched;
    }
    return card.faceUp ? Face::Up : Face::Back;
}

void MemoryBoard::setCards(const QList<GameCard> &cards)
{
    // A change in the card count counts as a new deal, which is shown at once without turning.
    const bool sameDeal = cards.size() == m_cards.size();
    const qint64 now = m_clock.elapsed();
    QList<Face> shown;
    shown.reserve(cards.size());
    for (int i = 0; i < cards.size(); ++i) {
        // On a new deal before equals after, so no card turns.
        const Face before = sameDeal ? faceOf(m_cards[i]) : faceOf(cards[i]);
        const Face after = faceOf(cards[i]);
        // Turning up to green is a colour change, not a turn.
        const bool turns = sameDeal && ((before == Face::Back) != (after == Face::Back));
        // A hidden board skips the animation and shows the new face at once.
        if (turns && isVisible()) {
            m_flipStarts.insert(i, now);
            shown.append(before);
        } else {
            m_flipStarts.remove(i);
            shown.append(after);
        }
    }
    m_cards = cards;
    m_shownFaces = shown;
    if (!sameDeal) {
        warmPictures();
    }
    // The timer runs only while a turn is pending, and tick stops it again.
    if (!m_flipStarts.isEmpty() && !m_frameTimer.isActive()) {
        m_frameTimer.start();
    }
    update();
}

// Pictures are scaled before the first tap, not while a card turns over.
void MemoryBoard::warmPictures()
{
    // Card size depends on the widget size, so nothing can be scaled before the first layout.
    if (m_cards.isEmpty() || width() <= 0) {
        return;
    }
    // Every card has the same size, so card 0 gives the picture size for all of them.
    const int size = pictureSize(cardRect(0));
    for (const GameCard &card : std::as_const(m_cards)) {
        if (!card.isLabel && card.pair.imagePath[0] != '\0') {
            picture(QString::fromUtf8(card.pair.imagePath), size);
        }
    }
}

void MemoryBoard::resizeEvent(QResizeEvent *event)
{
    // Cache keys include the size, so entries from the old size would only take up memory.
    m_pictures.clear();
    warmPictures();
    QWidget::resizeEvent(event);
}

int MemoryBoard::pictureSize(const QRectF &card)
{
    // The smaller side of the card, less a small margin on each side.
    return int(std::min(card.width(), card.height())) - 2 * theme_space::small;
}

void MemoryBoard::tick()
{
    const qint64 now = m_clock.elapsed();
    for (auto it = m_flipStarts.begin(); it != m_flipStarts.end();) {
        // Only the turning cards are repainted.
        update(cardRect(it.key()).toAlignedRect().adjusted(-1, -1, 1, 1));
        // A finished turn stores its final face and leaves the map, and erase returns the next
        // entry so the loop goes on.
        if (now - it.value() >= kFlipMs) {
            m_shownFaces[it.key()] = faceOf(m_cards[it.key()]);
            it = m_flipStarts.erase(it);
        } else {
            ++it;
        }
    }
    if (m_flipStarts.isEmpty()) {
        m_frameTimer.stop();
    }
}

// Every pending turn ends at once, so showing the board again does not replay a stale animation.
void MemoryBoard::hideEvent(QHideEvent *event)
{
    m_frameTimer.stop();
    for (auto it = m_flipStarts.cbegin(); it != m_flipStarts.cend(); ++it) {
        m_shownFaces[it.key()] = faceOf(m_cards[it.key()]);
    }
    m_flipStarts.clear();
    QWidget::hideEvent(event);
}

QRectF MemoryBoard::cardRect(int position) const
{
    // The row count is the card count divided by four, rounded up: 24 cards give (24+3)/4 = 6
    // rows.
    const int rows = std::max(1, int((m_cards.size() + kColumns - 1) / kColumns));
    const qreal byWidth = (width() - (kColumns - 1) * kGap) / kColumns;
    // Height is always split into at least kRows rows, so with 5 cards (2 rows) each card is still
    // sized as if there were 6 rows. The row height times 0.8 gives the card width that fits.
    const qreal byHeight = (height() - (std::max(rows, kRows) - 1) * kGap) / std::max(rows, kRows) * kWidthToHeight;
    // The card takes the smaller of the width fit and the height fit, and never less than 1.
    const qreal cardWidth = std::max<qreal>(1, std::min(byWidth, byHeight));
    const qreal cardHeight = cardWidth / kWidthToHeight;
    // The grid is centred horizontally and starts at the top edge.
    const qreal left = (width() - (kColumns * cardWidth + (kColumns - 1) * kGap)) / 2;
    const int row = position / kColumns;
    const int column = position % kColumns;
    return {left + column * (cardWidth + kGap), row * (cardHeight + kGap), cardWidth, cardHeight};
}

int MemoryBoard::positionAt(const QPointF &point) const
{
    for (int i = 0; i < m_cards.size(); ++i) {
        if (cardRect(i).contains(point)) {
            return i;
        }
    }
    // Taps in the gaps between cards, or beyond the grid, find no card.
    return -1;
}

void MemoryBoard::mousePressEvent(QMouseEvent *event)
{
    const int position = positionAt(event->position());
    if (event->button() == Qt::LeftButton && position >= 0) {
        emit cardTapped(position);
    }
}

// The key is path, "@" and size, for example "a.png@72". A resource that fails to load is cached
// as a null pixmap, and paintCard then falls back to the word.
const QPixmap &MemoryBoard::picture(const QString &path, int size)
{
    const QString key = path + QLatin1Char('@') + QString::number(size);
    auto found = m_pictures.find(key);
    if (found == m_pictures.end()) {
        const qreal ratio = devicePixelRatioF();
        // Scaled in device pixels and tagged with the ratio, so the picture stays sharp on
        // high-density screens.
        QPixmap scaled = QPixmap(QStringLiteral(":/") + path)
                             .scaled(QSize(size, size) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        found = m_pictures.insert(key, scaled);
    }
    return *found;
}

void MemoryBoard::paintCard(QPainter &painter, const QRectF &rect, const GameCard &card, Face face)
{
    const QRgb fill = face == Face::Back ? theme_colors::cardBack
                      : face == Face::Matched ? theme_colors::cardMatched
                                              : theme_colors::cardFace;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(fill));
    painter.drawRoundedRect(rect, theme_radius::box, theme_radius::box);
    if (face == Face::Back) {
        const int iconSize = int(std::min(rect.width(), rect.height()) * 0.4);
        // The icon is rebuilt only when its pixel width no longer matches, which happens after a
        // resize or a change of pixel ratio.
        if (m_sparkle.isNull() || m_sparkle.width() != int(iconSize * devicePixelRatioF())) {
            m_sparkle = widgets::materialPixmap(QStringLiteral("auto_awesome"), Qt::white, iconSize, devicePixelRatioF());
        }
        const QSizeF shown = QSizeF(m_sparkle.size()) / m_sparkle.devicePixelRatio();
        painter.drawPixmap(QRectF(rect.center() - QPointF(shown.width() / 2, shown.height() / 2), shown), m_sparkle,
                           QRectF(m_sparkle.rect()));
        return;
    }
    const QRectF inner = rect.adjusted(theme_space::small, theme_space::small, -theme_space::small, -theme_space::small);
    painter.setPen(QColor(theme_colors::heading));
    QFont font = painter.font();
    // Label cards show their label in bold at 18 px. Picture cards show the picture, and the rest
    // show the word.
    if (card.isLabel) {
        font.setPixelSize(18);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(inner, Qt::AlignCenter, QString::fromUtf8(card.pair.label));
        return;
    }
    if (card.pair.imagePath[0] != '\0') {
        const int size = pictureSize(rect);
        const QPixmap &pixmap = picture(QString::fromUtf8(card.pair.imagePath), size);
        if (!pixmap.isNull()) {
            const QSizeF shown = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
            painter.drawPixmap(QRectF(inner.center() - QPointF(shown.width() / 2, shown.height() / 2), shown), pixmap,
                               QRectF(pixmap.rect()));
            return;
        }
    }
    font.setPixelSize(13);
    font.setBold(false);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // A box two lines high, centred on the card's middle, so a wrapped word takes up to two lines.
    const QRectF twoLines(inner.left(), inner.center().y() - metrics.height(), inner.width(), 2 * metrics.height());
    painter.drawText(twoLines, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(card.pair.word));
}

void MemoryBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qint64 now = m_clock.elapsed();
    for (int i = 0; i < m_cards.size(); ++i) {
        const QRectF rect = cardRect(i);
        const auto flip = m_flipStarts.constFind(i);
        if (flip == m_flipStarts.cend()) {
            paintCard(painter, rect, m_cards[i], faceOf(m_cards[i]));
            continue;
        }
        // Progress runs from 0 to 1 over kFlipMs. The width factor is |cos(πp)|: 1 at the start, 0
        // halfway and 1 at the end. At 60 ms, p is 0.25 and the card is drawn at about 0.71 of its
        // width.
        const qreal progress = std::clamp(qreal(now - flip.value()) / kFlipMs, 0.0, 1.0);
        const bool firstHalf = progress < 0.5;
        const qreal scale = std::abs(std::cos(progress * std::numbers::pi));
        painter.save();
        // Scaling around the card's centre x makes the card narrow towards its middle rather than
        // towards the widget's left edge.
        painter.translate(rect.center().x(), 0);
        // The factor is kept at 0.01 or more, so the transform is never flat at the halfway point.
        painter.scale(std::max<qreal>(scale, 0.01), 1);
        painter.translate(-rect.center().x(), 0);
        paintCard(painter, rect, m_cards[i], firstHalf ? m_shownFaces[i] : faceOf(m_cards[i]));
        painter.restore();
    }
    if (!m_flipStarts.isEmpty()) {
        // Counts frames painted while a turn was running, which flipFrames reports.
        ++m_flipFrames;
    }
}

} // namespace lumivra
