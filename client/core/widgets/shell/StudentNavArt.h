#pragma once

#include <QPixmap>
#include <QString>

namespace lumivra::widgets {

// The student navigation artwork: the illustrated bar for narrow windows and
// one image per tab for the rail. A missing image reads as a null pixmap.
QPixmap studentNavBarImage();
QPixmap studentNavRailImage(int tab);
QString studentNavRailImagePath(int tab);

} // namespace lumivra::widgets
