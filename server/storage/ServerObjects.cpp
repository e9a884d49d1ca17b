/*
 * Stores a server-made object in the order lock, file, row, publish, so a failure at any step
 * leaves no published file behind.
 */
#include "storage/ServerObjects.h"

#include <QUuid>

#include <stdexcept>

namespace lumivra::storage {

QCoro::Task<QString> insertServerObject(db::Transaction &tx, const ObjectFiles &files, QString bucketId,
                                        QString name, QString owner, QByteArray bytes, QByteArray mimeType)
{
    // The lock is scoped to the transaction and released only when tx ends, so reconciliation
    // cannot treat the still-uncommitted file as an orphan.
    co_await tx.exec(QByteArrayLiteral("select pg_advisory_xact_lock_shared($1)"), db::params(kFilesLockKey));
    const QString version = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString temporary = files.writeTemporary(bytes);
    if (temporary.isEmpty()) {
        throw std::runtime_error("cannot write the object's file");
    }
    std::optional<db::DbError> failure;
    try {
        co_await tx.exec(QByteArrayLiteral("insert into storage.objects (bucket_id, name, owner, version, size, mimetype)"
                                           " values ($1, $2, $3, $4, $5, $6)"),
                         db::params(bucketId, name, owner, version, qint64(bytes.size()), mimeType));
    } catch (const db::DbError &caught) {
        failure = caught;
    }
    if (failure) {
        // The insert failed, for example on a duplicate name, so the temporary file is deleted
        // before the error is rethrown.
        ObjectFiles::discard(temporary);
        throw *failure;
    }
    // The file gets its final name only after the row exists in tx.
    if (!files.publish(temporary, version)) {
        ObjectFiles::discard(temporary);
        throw std::runtime_error("cannot publish the object's file");
    }
    co_return version;
}

} // namespace lumivra::storage
