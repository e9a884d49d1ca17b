/*
 * Places lesson tiles by hand in equal columns. The column count comes from the whole window's
 * size rather than from this widget's width. The grid reports a height-for-width so that its
 * layout gives it exactly the rows it needs. relayout sets every tile's geometry and updates the
 * minimum height; addTile and each resize call it.
 */
#include "features/student/home/LessonGrid.h"

#include "core/shell/StudentNavGeometry.h"
#include "features/student/home/LessonTile.h"

#include <cmath>

namespace lumivra {

LessonGrid::LessonGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LessonGrid"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LessonGrid::addTile(LessonTile *tile)
{
    tile->setParent(this);
    m_tiles.append(tile);
    tile->show();
    relayout();
}

int LessonGrid::columnsFor(QSizeF window)
{
    if (window.width() >= 1200) {
        return 4;
    }
    return shell::isWide(window) ? 3 : 2;
}

int LessonGrid::currentColumns() const { return columnsFor(QSizeF(window()->size())); }

int LessonGrid::heightFor(int width, int columns) const
{
    // Ceiling division: 5 tiles in 2 columns give 3 rows, and no tiles give 0 rows and a height of
    // 0.
    const int rows = (int(m_tiles.size()) + columns - 1) / columns;
    if (rows == 0) {
        return 0;
    }
    const double tileWidth = (width - (columns - 1) * kSpacing) / double(columns);
    const double tileHeight = tileWidth / kAspect;
    // For 5 tiles, 2 columns and width 400, each tile is (400 − 12) / 2 = 194 wide and 194 / 1.1 ≈
    // 176.4 high, so the height is ceil(3 × 176.4 + 2 × 12) = 554.
    return int(std::ceil(rows * tileHeight + (rows - 1) * kSpacing));
}

int LessonGrid::heightForWidth(int width) const { return heightFor(width, currentColumns()); }

QSize LessonGrid::sizeHint() const
{
    const int width = std::max(this->width(), 320);
    return {width, heightForWidth(width)};
}

void LessonGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void LessonGrid::relayout()
{
    const int columns = currentColumns();
    const bool columnsChanged = columns != m_columns;
    m_columns = columns;
    const double tileWidth = (width() - (columns - 1) * kSpacing) / double(columns);
    const double tileHeight = tileWidth / kAspect;
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const double x = column * (tileWidth + kSpacing);
        const double y = row * (tileHeight + kSpacing);
        // Round the edges, not the sizes, so that the gaps stay even.
        const QPoint topLeft(int(std::lround(x)), int(std::lround(y)));
        // For width 401 and 2 columns, each tile is 194.5 wide. The first spans 0 to 194 and the
        // second starts at lround(206.5) = 207, so the gap is exactly 12 pixels.
        const QPoint bottomRight(int(std::lround(x + tileWidth)) - 1, int(std::lround(y + tileHeight)) - 1);
        m_tiles[i]->setGeometry(QRect(topLeft, bottomRight));
    }
    const int needed = heightFor(width(), columns);
    if (minimumHeight() != needed) {
        setMinimumHeight(needed); // keeps the scrolling column tall enough for every row
    } else if (columnsChanged) {
        updateGeometry();
    }
}

} // namespace lumivra
