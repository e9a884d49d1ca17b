/*
 * Resolves the app data folder from the test override or Qt's writable AppDataLocation. It creates
 * the folder on every call, so callers can write into it at once.
 */
#include "core/util/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace lumivra {

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
} // namespace

QString appDataDir()
{
    QString path = overridePath();
    // An empty override means none is set.
    if (path.isEmpty()) {
        path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QDir().mkpath(path);
    return path;
}

void setAppDataDirForTesting(const QString &path) { overridePath() = path; }

} // namespace lumivra
