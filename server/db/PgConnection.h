#pragma once

#include "db/DbError.h"
#include "db/PgResult.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include "CoroWaitQueue.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

struct pg_conn;

namespace lumivra::db {

// Statement parameters in text format; std::nullopt is SQL NULL.
using PgParams = std::vector<std::optional<QByteArray>>;

inline std::optional<QByteArray> toParam(const QByteArray &value) { return value; }
inline std::optional<QByteArray> toParam(const QString &value) { return value.toUtf8(); }
inline std::optional<QByteArray> toParam(const char *value) { return QByteArray(value); }
inline std::optional<QByteArray> toParam(qint64 value) { return QByteArray::number(value); }
inline std::optional<QByteArray> toParam(int value) { return QByteArray::number(value); }
inline std::optional<QByteArray> toParam(bool value) { return value ? "true" : "false"; }
inline std::optional<QByteArray> toParam(std::nullopt_t) { return std::nullopt; }
inline std::optional<QByteArray> toParam(const std::optional<QByteArray> &value) { return value; }
inline std::optional<QByteArray> toParam(const std::optional<QString> &value)
{
    return value ? std::optional<QByteArray>(value->toUtf8()) : std::nullopt;
}

// Builds statement parameters: params(userId, email, std::nullopt).
// (GCC 12 miscompiles braced lists inside a co_await expression; this avoids them.)
template <typename... Args>
PgParams params(const Args &...args)
{
    PgParams list;
    list.reserve(sizeof...(args));
    (list.push_back(toParam(args)), ...);
    return list;
}

// One statement of a pipeline. A `reusable` statement is parsed once per
// connection and kept as a named prepared statement: the server's hot paths
// send the same few SQL texts over and over, and parsing and planning them
// again each time cost more than running them.
struct PgQuery {
    QByteArray sql;
    PgParams params;
    bool reusable = false;
};

// One asynchronous libpq connection driven by the Qt event loop. Statements
// are awaited; the event loop never blocks on the database. One statement at
// a time per connection (the pool hands out connections exclusively).
class PgConnection final : public QObject {
    Q_OBJECT
public:
    // Connects without blocking; throws DbError on failure.
    static QCoro::Task<std::unique_ptr<PgConnection>> open(QByteArray conninfo);
    ~PgConnection() override;
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    // Runs one statement with $1.. parameters; throws DbError on failure.
    QCoro::Task<PgResult> exec(QByteArray sql, PgParams params = {});
    // Runs a script of several statements without parameters; throws DbError.
    QCoro::Task<void> execScript(QByteArray sql);
    // Sends several statements in one go (libpq pipeline mode) and reads all
    // their results: one network round trip. After a failed statement the
    // rest are skipped; its DbError is thrown once everything is read.
    QCoro::Task<std::vector<PgResult>> execPipeline(std::vector<PgQuery> queries);

    [[nodiscard]] bool isBroken() const;
    [[nodiscard]] bool isIdle() const; // no open transaction
    // Requests sent so far; each waits for its answers, one network round trip.
    [[nodiscard]] quint64 roundTrips() const { return m_roundTrips; }

    // Prepared statements kept for reusable queries (at most kMaxPrepared).
    static constexpr int kMaxPrepared = 256;
    [[nodiscard]] int preparedCount() const { return int(m_prepared.size()); }
    // Forgets the kept statements unless they belong to `generation` already;
    // they are deallocated on the server with the next pipeline. The pool
    // moves to a new generation when the schema changes.
    void keepPreparedFrom(quint64 generation);
    // Stops listening to the socket for good, without waking anyone who waits for an answer:
    // their coroutines stay suspended. The pool does this to the connections still leased when
    // it is destroyed, so that no request resumes into a server that is gone.
    void abandon();

Q_SIGNALS:
    // LISTEN/NOTIFY deliveries on this connection.
    void notification(const QString &channel, const QString &payload);
    void connectionLost();

private:
    explicit PgConnection(pg_conn *conn);
    void onReadable();
    QCoro::Task<void> flushOutput();
    QCoro::Task<PgResult> collectResults();
    QCoro::Task<void> waitUntilReadable();
    // Reads one statement's results in a pipeline, keeping the last one in
    // `keep` (when given) and the first error in `failure`; returns the last
    // ExecStatusType seen.
    QCoro::Task<int> takeResults(PgResult *keep, std::optional<DbError> &failure);
    bool sendParams(const QByteArray &sql, const PgParams &params);
    bool sendPrepared(const QByteArray &name, const PgParams &params);

    pg_conn *m_conn = nullptr;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    bool m_broken = false;
    CoroWaitQueue m_inputWaiters;
    QHash<QByteArray, QByteArray> m_prepared; // SQL text -> statement name
    quint64 m_preparedGeneration = 0;
    quint64 m_nextStatement = 0;
    bool m_deallocatePending = false;
    quint64 m_roundTrips = 0;
};

} // namespace lumivra::db
