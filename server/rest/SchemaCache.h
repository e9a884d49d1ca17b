#pragma once

#include "db/PgPool.h"
#include "rest/Schema.h"

#include <QElapsedTimer>

#include "CoroWaitQueue.h"

#include <qcoro/qcorotask.h>

#include <memory>

namespace lumivra::rest {

// The exposed schema, read from the catalog once and shared by requests.
// A request naming something unknown asks for a reload (at most one per
// half second, so unknown names cannot make the server hammer the catalog);
// `invalidate` forces the next request to reload (after migrations).
class SchemaCache final {
public:
    explicit SchemaCache(db::PgPool &pool);

    QCoro::Task<std::shared_ptr<const Schema>> current();
    // Reloads unless the snapshot is younger than half a second; returns the newest.
    QCoro::Task<std::shared_ptr<const Schema>> refreshed();
    void invalidate();

    static QCoro::Task<Schema> load(db::PgConnection &connection);

private:
    QCoro::Task<void> reload();

    db::PgPool &m_pool;
    std::shared_ptr<const Schema> m_schema;
    QElapsedTimer m_age;
    bool m_loading = false;
    CoroWaitQueue m_loaded;
};

} // namespace lumivra::rest
