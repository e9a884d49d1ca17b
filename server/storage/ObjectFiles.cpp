/*
 * Keeps object bytes as plain files under a root folder. An upload is written to tmp as a uniquely
 * named .part file, flushed and fsynced, then renamed into objects under its version name.
 * removeOrphans clears whatever the database no longer names. The class holds only the root path,
 * so every method works directly on the file system.
 */
#include "storage/ObjectFiles.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QUuid>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace lumivra::storage {

namespace {

bool isVersionName(const QString &name)
{
    // Accepts only the brace-less, lower-case form that QUuid itself prints. Braced or upper-case
    // spellings parse but fail the comparison, so such files count as orphans.
    return !QUuid::fromString(name).isNull() && QUuid::fromString(name).toString(QUuid::WithoutBraces) == name;
}

} // namespace

ObjectFiles::ObjectFiles(QString root) : m_root(std::move(root)) {}

bool ObjectFiles::prepare(QString *error) const
{
    QDir dir(m_root);
    if (!dir.mkpath(QStringLiteral("objects")) || !dir.mkpath(QStringLiteral("tmp"))) {
        *error = QStringLiteral("Cannot create the storage folders under %1").arg(m_root);
        return false;
    }
    // Children's homework: only the service's own user may read the files.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(dir.filePath(QStringLiteral("objects")), ownerOnly);
    QFile::setPermissions(dir.filePath(QStringLiteral("tmp")), ownerOnly);
    return true;
}

QString ObjectFiles::pathOf(const QString &version) const
{
    return m_root + QStringLiteral("/objects/") + version;
}

QString ObjectFiles::writeTemporary(const QByteArray &bytes, bool *noSpace) const
{
    const QString path = m_root + QStringLiteral("/tmp/") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                         + QStringLiteral(".part");
    QFile file(path);
    // NewOnly makes open fail rather than overwrite if the random name already exists.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // On an open failure, a full disk is assumed when errno reports no space or quota, or when
        // less than 64 KiB is free.
        if (noSpace != nullptr) {
            *noSpace = errno == ENOSPC || errno == EDQUOT || QStorageInfo(m_root).bytesAvailable() < 64 * 1024;
        }
        return {};
    }
    bool ok = file.write(bytes) == bytes.size() && file.flush();
    // fsync puts the bytes on disk before publish renames the file, so a crash cannot leave an
    // incomplete file under an object name.
    ok = ok && ::fsync(file.handle()) == 0;
    file.close();
    // For example, a 1 MiB upload sets noSpace when less than 1 MiB plus 64 KiB is free.
    if (!ok && noSpace != nullptr) {
        // Qt does not always say why a write failed; the free space does.
        *noSpace = QStorageInfo(m_root).bytesAvailable() < bytes.size() + 64 * 1024;
    }
    if (!ok) {
        QFile::remove(path);
        return {};
    }
    return path;
}

bool ObjectFiles::publish(const QString &temporaryPath, const QString &version) const
{
    return QFile::rename(temporaryPath, pathOf(version));
}

void ObjectFiles::remove(const QString &version) const
{
    QFile::remove(pathOf(version));
}

void ObjectFiles::discard(const QString &path)
{
    if (!path.isEmpty()) {
        QFile::remove(path);
    }
}

int ObjectFiles::removeOrphans(const QSet<QString> &referenced) const
{
    int removed = 0;
    QDir temporary(m_root + QStringLiteral("/tmp"));
    // Every temporary file is deleted, including one being written at that moment, which is why
    // reconciliation holds kFilesLockKey exclusively.
    for (const QString &name : temporary.entryList(QDir::Files | QDir::Hidden)) {
        removed += temporary.remove(name) ? 1 : 0;
    }
    QDir objects(m_root + QStringLiteral("/objects"));
    for (const QString &name : objects.entryList(QDir::Files | QDir::Hidden)) {
        if (!isVersionName(name) || !referenced.contains(name)) {
            removed += objects.remove(name) ? 1 : 0;
        }
    }
    return removed;
}

void ObjectFiles::crashPoint(const char *point)
{
    static const QByteArray configured = qgetenv("LUMIVRA_TEST_CRASH_POINT");
    if (!configured.isEmpty() && configured == point) {
        // _Exit ends the process at once with status 70, without running destructors or exit
        // handlers.
        std::_Exit(70);
    }
}

} // namespace lumivra::storage
