#include "functions/account/TierRefresh.h"

#include "db/DbError.h"
#include "db/PgPool.h"

#include <qcoro/qcorotask.h>

#include <QPointer>

namespace lumivra::functions::account {

namespace {

constexpr int kIntervalMs = 60 * 60 * 1000;

QCoro::Task<void> refreshTiers(db::PgPool *pool, QPointer<QObject> owner, bool *running)
{
    try {
        auto lease = co_await pool->acquire();
        co_await lease->exec("select private.refresh_tiers()");
    } catch (const db::DbError &) {
        // The next round tries again.
    }
    if (owner) {
        *running = false;
    }
}

} // namespace

TierRefresh::TierRefresh(db::PgPool &pool, QObject *parent) : QObject(parent), m_pool(pool)
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &TierRefresh::refresh);
    m_timer.start();
}

void TierRefresh::refresh()
{
    if (m_running) {
        return;
    }
    m_running = true;
    refreshTiers(&m_pool, QPointer<QObject>(this), &m_running);
}

} // namespace lumivra::functions::account
