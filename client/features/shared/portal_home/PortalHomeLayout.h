#pragma once

#include <QHash>
#include <QString>

class QVBoxLayout;
class QWidget;

namespace lumivra::widgets {
class ActionTile;
}

namespace lumivra::portal_home {

// A portal home's body: a transparent scrolling area with a centred column;
// returns the column's layout (tiles stacked 12 apart).
QVBoxLayout *homeColumn(QWidget *home, QVBoxLayout *homeLayout);

// The tiles of a home by key, so that tests and callers can reach them.
using TileIndex = QHash<QString, widgets::ActionTile *>;

} // namespace lumivra::portal_home
