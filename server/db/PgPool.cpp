#include "db/PgPool.h"


namespace lumivra::db {

PgLease::PgLease(PgPool *pool, std::unique_ptr<PgConnection> connection)
    : m_pool(pool), m_connection(std::move(connection))
{
}

PgLease &PgLease::operator=(PgLease &&other) noexcept
{
    if (this != &other) {
        release();
        m_pool = other.m_pool;
        m_connection = std::move(other.m_connection);
    }
    return *this;
}

PgLease::~PgLease() { release(); }

void PgLease::release()
{
    if (m_pool && m_connection) {
        m_pool->giveBack(std::move(m_connection));
    }
    m_connection.reset();
}

PgPool::PgPool(QByteArray conninfo, int maxConnections, QObject *parent)
    : QObject(parent), m_conninfo(std::move(conninfo)), m_max(std::max(1, maxConnections))
{
}

PgPool::~PgPool()
{
    // A request still waiting on a leased connection would otherwise be resumed by its answer
    // after everything it refers to is gone (a server stopped in the middle of a request).
    for (PgConnection *connection : m_leased) {
        connection->abandon();
    }
}

QCoro::Task<PgLease> PgPool::acquire()
{
    for (;;) {
        if (!m_idle.empty()) {
            // The connection returned last: its backend is the one most
            // likely still warm in the CPU's caches.
            auto connection = std::move(m_idle.back());
            m_idle.pop_back();
            connection->keepPreparedFrom(m_statementGeneration);
            m_leased.insert(connection.get());
            co_return PgLease(this, std::move(connection));
        }
        if (m_open < m_max) {
            ++m_open;
            const QPointer<PgPool> self(this);
            std::unique_ptr<PgConnection> connection;
            try {
                connection = co_await PgConnection::open(m_conninfo);
            } catch (...) {
                if (self) {
                    --m_open;
                    m_returned.notifyOne();
                    throw;
                }
            }
            if (!self) {
                // The pool went while this connection was being made: its caller belongs to the
                // same server, so it is left waiting rather than resumed into it.
                co_await CoroWaitQueue().wait();
            }
            connection->keepPreparedFrom(m_statementGeneration);
            m_leased.insert(connection.get());
            co_return PgLease(this, std::move(connection));
        }
        co_await m_returned.wait();
    }
}

void PgPool::giveBack(std::unique_ptr<PgConnection> connection)
{
    m_leased.erase(connection.get());
    if (connection->isBroken() || !connection->isIdle()) {
        connection.reset();
        --m_open;
    } else {
        m_idle.push_back(std::move(connection));
    }
    m_returned.notifyOne();
}

} // namespace lumivra::db
