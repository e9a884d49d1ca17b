#pragma once

#include "db/PgPool.h"
#include "rest/Schema.h"

#include <QElapsedTimer>

#include "CoroWaitQueue.h"

#include <qcoro/qcorotask.h>

#include <memory>

namespace lumivra::rest {

// The exposed schema, read from the catalog once and shared by requests.
// It is read again after any DDL (a listening connection hears the
// "lumivra_schema" notice that migration 0010's event trigger sends) and when
// a request names something unknown (at most twice a second, so unknown
// names cannot make the server hammer the catalog).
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
    QCoro::Task<void> listen();

    QElapsedTimer m_listenFailed; // valid while waiting to retry
    std::unique_ptr<db::PgConnection> m_listener;
    bool m_connectingListener = false;

    db::PgPool &m_pool;
    std::shared_ptr<const Schema> m_schema;
    QElapsedTimer m_age;
    bool m_loading = false;
    bool m_dirty = false;
    CoroWaitQueue m_loaded;
};

} // namespace lumivra::rest
