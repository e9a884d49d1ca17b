#pragma once

#include "db/Transaction.h"
#include "storage/ObjectFiles.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra::storage {

// Stores an object that the server itself writes (a document it generated),
// inside the caller's transaction `tx`, which must be allowed to insert into
// storage.objects (a service transaction): takes the files lock shared for the
// rest of `tx`, writes the bytes, inserts the catalogue row and publishes the
// file. Returns the object's version. Throws (db::DbError, std::runtime_error)
// with nothing published; when `tx` later fails to commit, the caller removes
// the file with files.remove(version) (reconciliation would also remove it).
QCoro::Task<QString> insertServerObject(db::Transaction &tx, const ObjectFiles &files, QString bucketId,
                                        QString name, QString owner, QByteArray bytes, QByteArray mimeType);

} // namespace lumivra::storage
