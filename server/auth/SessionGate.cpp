/*
 * Decides whether an access token's session is still live, using three sources in turn. First, a
 * process-wide, mutex-guarded map of ended session ids, fed by ended(). Second, a per-gate set of
 * sessions already found live, trusted only while a dedicated connection is listening on kChannel.
 * Third, a read-only database look-up. listen() opens that connection, and heard() records each
 * notice and drops the session from the cache. The counter m_notices orders look-ups against
 * notices, so a look-up that overlaps a notice or a lost listener is never cached.
 */
#include "auth/SessionGate.h"

#include "db/DbError.h"
#include "db/PgConnection.h"
#include "db/PgPool.h"
#include "db/Transaction.h"

#include <QDateTime>
#include <QUuid>

#include <mutex>

namespace lumivra::auth {

namespace {
// After a failed attempt to listen, listen() waits this long before trying again.
constexpr qint64 kRetryListenMs = 2000;
constexpr qsizetype kMaxRemembered = 100000;
// Longer than an access token lives (1 h) plus the clock skew allowed.
constexpr qint64 kRememberEndedMs = 2 * 3600 * 1000;

// Ended sessions known to this process, shared by the gates of all its
// request threads.
struct EndedSessions {
    std::mutex mutex;
    // Maps each session id to the time in ms at which it was added; adding an id again refreshes
    // that time.
    QHash<QString, qint64> endedAtMs;

    void add(const QStringList &ids)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        std::lock_guard lock(mutex);
        // Pruning runs only once the cap is reached, and removes only entries older than
        // kRememberEndedMs. If every entry is recent, the map grows past the cap.
        if (endedAtMs.size() >= kMaxRemembered) {
            for (auto it = endedAtMs.begin(); it != endedAtMs.end();) {
                it = now - it.value() > kRememberEndedMs ? endedAtMs.erase(it) : std::next(it);
            }
        }
        for (const QString &id : ids) {
            endedAtMs.insert(id, now);
        }
    }
    bool contains(const QString &id)
    {
        std::lock_guard lock(mutex);
        return endedAtMs.contains(id);
    }
};

EndedSessions &endedSessions()
{
    // This function-local static is built once even when many threads call it first; the mutex
    // then guards every access.
    static EndedSessions sessions;
    return sessions;
}

} // namespace

void SessionGate::ended(const QStringList &sessionIds)
{
    endedSessions().add(sessionIds);
    // The ids are recorded before the signal is emitted, so receivers that call knownEnded()
    // already see them.
    Q_EMIT SessionEnds::instance().ended(sessionIds);
}

bool SessionGate::knownEnded(const QString &sessionId) { return endedSessions().contains(sessionId); }

SessionEnds &SessionEnds::instance()
{
    // Never destroyed: gates and hubs of any thread may announce until the process ends.
    static auto *announcer = new SessionEnds;
    return *announcer;
}

SessionGate::SessionGate(db::PgPool &pool) : m_pool(pool) {}

SessionGate::~SessionGate() = default;

QCoro::Task<void> SessionGate::listen()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Returns at once if a listener exists, another call is still connecting, or the retry delay
    // has not passed.
    if (m_listener || m_connecting || now < m_retryAfterMs) {
        co_return;
    }
    m_connecting = true;
    std::unique_ptr<db::PgConnection> connection;
    try {
        connection = co_await db::PgConnection::open(m_pool.conninfo());
        co_await connection->exec(QByteArray("listen ") + kChannel);
    } catch (const db::DbError &) {
        connection.reset();
    }
    m_connecting = false;
    if (!connection) {
        // While retrying is delayed, every check() falls back to a database look-up.
        m_retryAfterMs = QDateTime::currentMSecsSinceEpoch() + kRetryListenMs;
        co_return;
    }
    db::PgConnection *raw = connection.get();
    // Both connections use raw as context, so these lambdas go away together with the connection.
    QObject::connect(raw, &db::PgConnection::notification, raw, [this](const QString &channel, const QString &payload) {
        if (channel == QLatin1String(kChannel)) {
            heard(payload);
        }
    });
    QObject::connect(raw, &db::PgConnection::connectionLost, raw, [this] {
        // Notices may go unheard until a new listener is up: look every session up again.
        m_live.clear();
        ++m_notices;
        // Ownership is released and deletion deferred because this slot runs inside the
        // connection's own signal. Clearing m_listener makes the next check() listen again, and
        // the increment above stops look-ups in flight from caching.
        m_listener.release()->deleteLater();
    });
    m_listener = std::move(connection);
    // Look-ups that started before this listener existed have a smaller startedAt, so they are not
    // cached.
    m_listeningSince = ++m_notices;
}

void SessionGate::heard(const QString &sessionId)
{
    ended({sessionId});
    ++m_notices;
    m_live.remove(sessionId);
    // At the cap, both maps are cleared and m_listeningSince moves to the current count. Since
    // m_notices was just incremented, any look-up already running has a smaller startedAt and
    // cannot cache.
    if (m_lastNotice.size() >= kMaxRemembered) {
        m_lastNotice.clear();
        m_live.clear();
        m_listeningSince = m_notices;
    }
    m_lastNotice.insert(sessionId, m_notices);
}

QCoro::Task<SessionGate::Verdict> SessionGate::check(const Caller &caller)
{
    const QString sessionId = caller.claims.value(QStringLiteral("session_id")).toString();
    // Tokens that are not signed in, or that lack a session_id claim, pass as Live.
    if (!caller.isSignedIn() || !caller.claims.contains(QStringLiteral("session_id"))) {
        co_return Verdict::Live;
    }
    // A session_id that is not a valid UUID, or one known to have ended, is refused without a
    // query.
    if (QUuid::fromString(sessionId).isNull() || endedSessions().contains(sessionId)) {
        co_return Verdict::Ended;
    }
    if (!m_listener) {
        co_await listen();
    }
    if (m_listener && m_live.contains(sessionId)) {
        co_return Verdict::Live;
    }
    const bool listening = m_listener != nullptr;
    // startedAt is the notice count when the look-up begins. For example, if it is 5 and a notice
    // for this session arrives during the query, m_lastNotice becomes 6 and the session is not
    // cached.
    const quint64 startedAt = m_notices;
    bool live = false;
    try {
        db::TransactionSettings settings = db::TransactionSettings::service();
        settings.readOnly = true;
        const db::PgResult active = co_await db::Transaction::run(
            m_pool, std::move(settings), "select auth.session_is_active($1::uuid, $2::uuid)",
            db::params(caller.userId, sessionId));
        live = active.boolean(0, 0);
    } catch (const db::DbError &) {
        // A database failure yields Unavailable, which is kept distinct from Ended.
        co_return Verdict::Unavailable;
    }
    if (!live) {
        co_return Verdict::Ended;
    }
    // The session is cached only if the listener existed before and after the query, began no
    // later than startedAt, and no notice about the session came after startedAt.
    if (listening && m_listener && m_listeningSince <= startedAt && m_lastNotice.value(sessionId, 0) <= startedAt) {
        if (m_live.size() >= kMaxRemembered) {
            m_live.clear();
        }
        m_live.insert(sessionId);
    }
    co_return Verdict::Live;
}

} // namespace lumivra::auth
