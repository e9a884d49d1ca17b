/*
 * Loads the student navigation artwork from resources through QPixmapCache, keyed by resource
 * path. The bar image has a fixed path. Each rail image's path is built from its tab index.
 */
#include "core/widgets/shell/StudentNavArt.h"

#include <QPixmapCache>
#include <QStringList>

namespace lumivra::widgets {

namespace {

QPixmap cached(const QString &path)
{
    QPixmap pixmap;
    // Only a cache miss loads from disk, so repaints reuse the same pixmap.
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

} // namespace

QString studentNavRailImagePath(int tab)
{
    // The list position is the tab index: tab 0 is "home" and tab 5 is "game".
    static const QStringList names{QStringLiteral("home"),           QStringLiteral("beliefs_journal"),
                                   QStringLiteral("vocab_builder"),  QStringLiteral("homework_diary"),
                                   QStringLiteral("revision_master"), QStringLiteral("game")};
    if (tab < 0 || tab >= names.size()) {
        // An out-of-range tab gives an empty path, so the loaded pixmap is null and callers draw
        // their fallback.
        return {};
    }
    return QStringLiteral(":/assets/images/nav/%1.png").arg(names.at(tab));
}

QPixmap studentNavBarImage() { return cached(QStringLiteral(":/assets/images/nav/nav_full.png")); }

QPixmap studentNavRailImage(int tab) { return cached(studentNavRailImagePath(tab)); }

} // namespace lumivra::widgets
