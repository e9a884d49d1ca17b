#pragma once

#include "db/PgConnection.h"

#include <QObject>
#include <QPointer>

#include "CoroWaitQueue.h"

#include <qcoro/qcorotask.h>

#include <deque>
#include <memory>
#include <unordered_set>

namespace lumivra::db {

class PgPool;

// Exclusive use of one pooled connection; returns it to the pool when destroyed.
// A connection left inside a transaction or broken is closed instead of reused.
class PgLease final {
public:
    PgLease() = default;
    PgLease(PgPool *pool, std::unique_ptr<PgConnection> connection);
    PgLease(PgLease &&other) noexcept = default;
    PgLease &operator=(PgLease &&other) noexcept;
    ~PgLease();

    PgConnection *operator->() const { return m_connection.get(); }
    PgConnection &operator*() const { return *m_connection; }
    [[nodiscard]] PgConnection *get() const { return m_connection.get(); }

private:
    void release();

    QPointer<PgPool> m_pool;
    std::unique_ptr<PgConnection> m_connection;
};

// A bounded pool of asynchronous connections. `acquire` waits (without
// blocking the event loop) while all connections are in use.
class PgPool final : public QObject {
    Q_OBJECT
public:
    PgPool(QByteArray conninfo, int maxConnections, QObject *parent = nullptr);
    ~PgPool() override;

    QCoro::Task<PgLease> acquire();

    [[nodiscard]] const QByteArray &conninfo() const { return m_conninfo; }
    [[nodiscard]] int maxConnections() const { return m_max; }
    // After a schema change: connections drop their prepared statements
    // before their next use, so nothing planned against the old catalog stays.
    void forgetPreparedStatements() { ++m_statementGeneration; }

private:
    friend class PgLease;
    void giveBack(std::unique_ptr<PgConnection> connection);

    QByteArray m_conninfo;
    int m_max;
    int m_open = 0;
    quint64 m_statementGeneration = 0;
    std::deque<std::unique_ptr<PgConnection>> m_idle;
    std::unordered_set<PgConnection *> m_leased;
    CoroWaitQueue m_returned;
};

} // namespace lumivra::db
