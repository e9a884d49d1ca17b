#pragma once

#include <QSizeF>
#include <QWidget>

namespace lumivra {

class LessonTile;

// The home's lesson tiles in rows that do not scroll by themselves: 4
// columns in windows at least 1200 wide, 3 while the student shell is wide,
// else 2; 12 apart, each tile 1.1 times as wide as high.
class LessonGrid final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpacing = 12;
    static constexpr double kAspect = 1.1;

    explicit LessonGrid(QWidget *parent = nullptr);

    void addTile(LessonTile *tile);
    [[nodiscard]] const QList<LessonTile *> &tiles() const { return m_tiles; }
    [[nodiscard]] int columns() const { return m_columns; }
    // Places the tiles again (the column count follows the window, not this widget).
    void relayout();

    static int columnsFor(QSizeF window);
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int currentColumns() const;
    [[nodiscard]] int heightFor(int width, int columns) const;

    QList<LessonTile *> m_tiles;
    int m_columns = 2;
};

} // namespace lumivra
