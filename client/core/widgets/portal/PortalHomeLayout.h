#pragma once

#include <QColor>
#include <QHash>
#include <QString>

class QVBoxLayout;
class QWidget;

namespace lumivra::widgets {
class ActionTile;
class HomeSectionHeader;
} // namespace lumivra::widgets

namespace lumivra::portal_home {

// A portal home's body: a transparent scrolling area with a centred column;
// returns the column's layout (tiles stacked 12 apart).
QVBoxLayout *homeColumn(QWidget *home, QVBoxLayout *homeLayout);

// The colour of texts and icons drawn straight on the backdrop: white over a
// holiday scene, the heading colour otherwise (as the portal header's greeting).
QColor onBackdropColor();
// A section title in that colour.
widgets::HomeSectionHeader *sectionHeader(const QString &title, QWidget *parent);

// The app bar of a screen drawn on the backdrop: the theme's white bar.
QWidget *backdropAppBar(QWidget *screen, const QString &title);

// The tiles of a home by key, so that tests and callers can reach them.
using TileIndex = QHash<QString, widgets::ActionTile *>;

} // namespace lumivra::portal_home
