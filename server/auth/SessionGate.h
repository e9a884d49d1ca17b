#pragma once

#include "auth/Caller.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>

namespace lumivra::db {
class PgConnection;
class PgPool;
} // namespace lumivra::db

namespace lumivra::auth {

// Refuses access tokens of sessions that have ended (signed out, refresh
// token reused, password reset, account deleted) before they expire. A
// session found live is remembered, so a client's stream of requests costs one
// look-up per session; the database announces every ended session on the
// "lumivra_sessions" channel (migration 0221), and a listening connection per
// gate forgets it at once, in every request thread and server process (the
// process that ended it knows even before the notice: ended()). While nobody
// listens, every request looks the session up.
// Tokens without a "session_id" are not sessions of this server's sign-in
// (they are made with the secret by tools and tests) and pass.
class SessionGate final {
public:
    enum class Verdict { Live, Ended, Unavailable };

    explicit SessionGate(db::PgPool &pool);
    ~SessionGate();
    SessionGate(const SessionGate &) = delete;
    SessionGate &operator=(const SessionGate &) = delete;

    QCoro::Task<Verdict> check(const Caller &caller);

    // Sessions this process has just ended (sign-out), or heard of: refused at
    // once by every gate of the process, before the database's notice arrives,
    // and announced through SessionEnds.
    static void ended(const QStringList &sessionIds);
    // Whether this process knows the session has ended (no database look-up).
    [[nodiscard]] static bool knownEnded(const QString &sessionId);

    static constexpr const char *kChannel = "lumivra_sessions";

private:
    QCoro::Task<void> listen();
    void heard(const QString &sessionId);

    db::PgPool &m_pool;
    std::unique_ptr<db::PgConnection> m_listener;
    bool m_connecting = false;
    qint64 m_retryAfterMs = 0;
    // Notices heard so far; a look-up that started before a notice about its
    // session (or before the listener was lost) must not remember the session.
    quint64 m_notices = 0;
    quint64 m_listeningSince = 0;
    QHash<QString, quint64> m_lastNotice;
    QSet<QString> m_live;
};

// Announces the sessions ended in this process or heard of from the database,
// to receivers in any thread (realtime hubs close their channels).
class SessionEnds final : public QObject {
    Q_OBJECT
public:
    static SessionEnds &instance();

Q_SIGNALS:
    void ended(const QStringList &sessionIds);
};

} // namespace lumivra::auth
