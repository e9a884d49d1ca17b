/*
 * Renders Material Icons ligature names as glyphs into transparent square pixmaps and icons. The
 * font is registered from a fixed system path once per process. When that registration yields no
 * families, the literal family name "Material Icons" is used instead.
 */
#include "core/widgets/kit/MaterialIcon.h"

#include <QFontDatabase>
#include <QPainter>

namespace lumivra::widgets {

namespace {
constexpr auto kFontPath = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
}

QString materialIconFamily()
{
    // A function-local static runs the lambda only on the first call, and C++ makes that
    // initialisation thread-safe.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontPath));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
    }();
    return family;
}

QPixmap materialPixmap(const QString &name, const QColor &color, int size, qreal devicePixelRatio)
{
    // The backing pixmap is size × ratio device pixels; for example, 24 at 2.0 gives 48×48.
    // Setting the ratio keeps its logical size at 24.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(materialIconFamily());
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, name);
    return pixmap;
}

QIcon materialIcon(const QString &name, const QColor &color, int size)
{
    QIcon icon;
    // Adds 1x and 2x renderings so QIcon can pick the one closest to the display's density.
    icon.addPixmap(materialPixmap(name, color, size, 1.0));
    icon.addPixmap(materialPixmap(name, color, size, 2.0));
    return icon;
}

} // namespace lumivra::widgets
