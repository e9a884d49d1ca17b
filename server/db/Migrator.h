#pragma once

#include "db/PgConnection.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace lumivra::db {

// Applies the ordered SQL migrations shipped inside the server (":/migrations",
// files named NNNN_name.sql). Each file runs in its own transaction and is
// recorded in "lumivra_migrations" with its SHA-256; an advisory lock keeps two
// servers starting at once from applying the same file twice. A file changed
// after it was applied is refused (DbError naming it) before anything new runs;
// records from before checksums take the file's current checksum. Returns the
// files applied now.
QCoro::Task<QStringList> applyMigrations(PgConnection &connection,
                                         QString directory = QStringLiteral(":/migrations"));

} // namespace lumivra::db
