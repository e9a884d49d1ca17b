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
    if (m_pool != nullptr && m_connection) {
        m_pool->giveBack(std::move(m_connection));
    }
    m_connection.reset();
}

PgPool::PgPool(QByteArray conninfo, int maxConnections, QObject *parent)
    : QObject(parent), m_conninfo(std::move(conninfo)), m_max(std::max(1, maxConnections))
{
}

PgPool::~PgPool() = default;

QCoro::Task<PgLease> PgPool::acquire()
{
    for (;;) {
        if (!m_idle.empty()) {
            // The connection returned last: its backend is the one most
            // likely still warm in the CPU's caches.
            auto connection = std::move(m_idle.back());
            m_idle.pop_back();
            connection->keepPreparedFrom(m_statementGeneration);
            co_return PgLease(this, std::move(connection));
        }
        if (m_open < m_max) {
            ++m_open;
            try {
                auto connection = co_await PgConnection::open(m_conninfo);
                connection->keepPreparedFrom(m_statementGeneration);
                co_return PgLease(this, std::move(connection));
            } catch (...) {
                --m_open;
                m_returned.notifyOne();
                throw;
            }
        }
        co_await m_returned.wait();
    }
}

void PgPool::giveBack(std::unique_ptr<PgConnection> connection)
{
    if (connection->isBroken() || !connection->isIdle()) {
        connection.reset();
        --m_open;
    } else {
        m_idle.push_back(std::move(connection));
    }
    m_returned.notifyOne();
}

} // namespace lumivra::db
