#pragma once

#include <QStringList>
#include <QWidget>

class QVariantAnimation;

namespace lumivra {

// A horizontal pager over tip cards: one page per tip, swiped with the mouse or moved by
// animation. The scroll position is continuous; the shown page is the nearest whole one.
class TipPager final : public QWidget {
    Q_OBJECT
public:
    TipPager(QStringList tips, qsizetype start, QWidget *parent = nullptr);

    [[nodiscard]] qsizetype currentPage() const { return m_page; }
    [[nodiscard]] qsizetype pageCount() const { return m_tips.size(); }
    [[nodiscard]] bool isAnimating() const;
    // Slides to `page` (clamped) over `durationMs` with an ease-out-cubic curve.
    void animateTo(qsizetype page, int durationMs);

    // The largest text size (pixels) at which `text` fits a tip card's text area of `area`;
    // 22 when it fits at that size, never below kMinimumTextSize.
    static int tipTextSize(const QString &text, const QSize &area, const QFont &base);
    static constexpr int kTextSize = 22;
    static constexpr int kMinimumTextSize = 13;
    // The card of a page, inside a pager of `size`.
    static QRect cardRect(const QSize &size);
    // Where the tip text goes inside a card.
    static QRect textRect(const QRect &card);

signals:
    void currentPageChanged(qsizetype page);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void setScroll(double scroll);
    void paintCard(QPainter &painter, const QRect &card, qsizetype page) const;

    QStringList m_tips;
    double m_scroll = 0;
    qsizetype m_page = 0;
    QVariantAnimation *m_animation;
    bool m_dragging = false;
    double m_dragStartX = 0;
    double m_dragStartScroll = 0;
};

} // namespace lumivra
