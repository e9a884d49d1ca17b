#pragma once

#include "db/PgConnection.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace lumivra::db {

// Applies the ordered SQL migrations shipped inside the server (":/migrations",
// files named NNNN_name.sql). Each file runs in its own transaction and is
// recorded in "lumivra_migrations"; an advisory lock keeps two servers starting
// at once from applying the same file twice. Returns the files applied now.
QCoro::Task<QStringList> applyMigrations(PgConnection &connection,
                                         QString directory = QStringLiteral(":/migrations"));

} // namespace lumivra::db
