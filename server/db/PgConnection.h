#pragma once

#include "db/PgResult.h"

#include <QByteArray>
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

// One statement of a pipeline.
struct PgQuery {
    QByteArray sql;
    PgParams params;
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
    bool sendParams(const QByteArray &sql, const PgParams &params);

    pg_conn *m_conn = nullptr;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    bool m_broken = false;
    CoroWaitQueue m_inputWaiters;
};

} // namespace lumivra::db
