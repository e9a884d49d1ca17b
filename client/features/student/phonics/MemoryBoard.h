#pragma once

#include "features/student/phonics/data/MemoryMatchGame.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace lumivra {

// The Memory Match cards, four columns 8 apart, painted in one widget. A card
// whose face changes turns over (it narrows to an edge and widens with the
// other side) over kFlipMs.
class MemoryBoard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 4;
    static constexpr int kFlipMs = 240;

    explicit MemoryBoard(QWidget *parent = nullptr);

    void setCards(const QList<GameCard> &cards);
    [[nodiscard]] QRectF cardRect(int position) const;
    [[nodiscard]] int positionAt(const QPointF &point) const;
    [[nodiscard]] bool flipping() const { return !m_flipStarts.isEmpty(); }
    // Frames painted while a card was turning, for the bench.
    [[nodiscard]] int flipFrames() const { return m_flipFrames; }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void cardTapped(int position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Face { Back, Up, Matched };
    static Face faceOf(const GameCard &card);
    void paintCard(QPainter &painter, const QRectF &rect, const GameCard &card, Face face);
    const QPixmap &picture(const QString &path, int size);
    static int pictureSize(const QRectF &card);
    void warmPictures();
    void tick();

    QList<GameCard> m_cards;
    QList<Face> m_shownFaces;   // the face each card showed before its turn began
    QHash<int, qint64> m_flipStarts;
    QElapsedTimer m_clock;
    QTimer m_frameTimer;
    QHash<QString, QPixmap> m_pictures;
    QPixmap m_sparkle;
    int m_flipFrames = 0;
};

} // namespace lumivra
