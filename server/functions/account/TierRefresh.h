#pragma once

#include <QObject>
#include <QTimer>

namespace lumivra::db {
class PgPool;
}

namespace lumivra::functions::account {

// Entitlements also end with time (a 12-month coaching course, a lapsed
// plan): every hour the tiers of such accounts are brought down again.
class TierRefresh final : public QObject {
    Q_OBJECT
public:
    TierRefresh(db::PgPool &pool, QObject *parent);

private:
    void refresh();

    db::PgPool &m_pool;
    QTimer m_timer;
    bool m_running = false;
};

} // namespace lumivra::functions::account
