/*
 * Drives one libpq connection from the Qt event loop without blocking it. open polls the handshake
 * to completion; afterwards a read notifier calls onReadable, which feeds input to libpq, emits
 * notifications and wakes every coroutine waiting in m_inputWaiters. exec and execScript send,
 * flush and drain with collectResults; execPipeline batches statements in pipeline mode and drains
 * them with takeResults. m_broken makes later calls throw, and m_prepared with m_deallocatePending
 * carries the statement cache between pipelines.
 */
#include "db/PgConnection.h"

#include "db/DbError.h"

#include <libpq-fe.h>

#include "CoroWaitQueue.h"

namespace lumivra::db {

namespace {

// Prefers the primary message field and falls back to the whole message text when the result has
// none; missing fields become empty strings.
DbError errorFromResult(const PGresult *result)
{
    auto field = [result](int code) {
        const char *value = PQresultErrorField(result, code);
        return value ? QString::fromUtf8(value) : QString();
    };
    QString message = field(PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty()) {
        message = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    }
    return DbError(field(PG_DIAG_SQLSTATE), message, field(PG_DIAG_MESSAGE_DETAIL),
                   field(PG_DIAG_MESSAGE_HINT));
}

// SQLSTATE 08006 is connection_failure; trimming drops the newline that ends libpq's messages.
DbError connectionError(const PGconn *conn)
{
    return DbError(QStringLiteral("08006"), QString::fromUtf8(PQerrorMessage(conn)).trimmed());
}

// Waits for one readiness event; the handler disables the notifier at once because a socket that
// stays ready would fire again before the coroutine resumes.
QCoro::Task<void> waitForSocket(int fd, QSocketNotifier::Type type)
{
    CoroWaitQueue ready;
    QSocketNotifier notifier(fd, type);
    QObject::connect(&notifier, &QSocketNotifier::activated, &notifier, [&] {
        notifier.setEnabled(false);
        ready.notifyOne();
    });
    co_await ready.wait();
}

// Text-format parameter arrays in the shape libpq takes them.
struct ParamArrays {
    // The pointers point into the QByteArrays of params, so these arrays must not outlive them; a
    // null pointer sends SQL NULL.
    explicit ParamArrays(const PgParams &params)
    {
        values.reserve(params.size());
        lengths.reserve(params.size());
        for (const auto &param : params) {
            values.push_back(param ? param->constData() : nullptr);
            lengths.push_back(param ? int(param->size()) : 0);
        }
    }
    [[nodiscard]] int count() const { return int(values.size()); }

    std::vector<const char *> values;
    std::vector<int> lengths;
};

} // namespace

// Each PQconnectPoll advances the handshake once the socket is ready in the direction the previous
// status asked for.
QCoro::Task<std::unique_ptr<PgConnection>> PgConnection::open(QByteArray conninfo)
{
    PGconn *conn = PQconnectStart(conninfo.constData());
    if (conn == nullptr) {
        throw DbError(QStringLiteral("08006"), QStringLiteral("Out of memory while connecting"));
    }
    if (PQstatus(conn) == CONNECTION_BAD) {
        DbError error = connectionError(conn);
        PQfinish(conn);
        throw error;
    }
    // libpq may close and reopen its socket while it tries addresses, so the
    // descriptor is read again before every wait. The first wait is for writing.
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (status != PGRES_POLLING_OK) {
        const int fd = PQsocket(conn);
        if (status == PGRES_POLLING_FAILED || fd < 0) {
            DbError error = connectionError(conn);
            PQfinish(conn);
            throw error;
        }
        co_await waitForSocket(fd, status == PGRES_POLLING_READING ? QSocketNotifier::Read
                                                                   : QSocketNotifier::Write);
        status = PQconnectPoll(conn);
    }
    PQsetnonblocking(conn, 1);
    co_return std::unique_ptr<PgConnection>(new PgConnection(conn));
}

// The read notifier stays on for the connection's life, so answers and notifications are picked up
// even while nothing is awaited.
PgConnection::PgConnection(pg_conn *conn)
    : m_conn(conn),
      m_readNotifier(std::make_unique<QSocketNotifier>(PQsocket(conn), QSocketNotifier::Read))
{
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &PgConnection::onReadable);
}

PgConnection::~PgConnection()
{
    m_readNotifier.reset();
    PQfinish(m_conn);
}

// Without the notifier, waiters are never woken; m_broken makes later calls throw and makes
// PgPool::giveBack drop the connection.
void PgConnection::abandon()
{
    m_readNotifier.reset();
    m_broken = true;
}

bool PgConnection::isBroken() const { return m_broken || PQstatus(m_conn) != CONNECTION_OK; }

bool PgConnection::isIdle() const { return PQtransactionStatus(m_conn) == PQTRANS_IDLE; }

// A failed PQconsumeInput means the socket is gone: the notifier is switched off so it stops
// firing, and the woken waiters see m_broken and throw.
void PgConnection::onReadable()
{
    if (PQconsumeInput(m_conn) == 0) {
        m_broken = true;
        m_readNotifier->setEnabled(false);
        m_inputWaiters.notifyAll();
        Q_EMIT connectionLost();
        return;
    }
    while (PGnotify *notify = PQnotifies(m_conn)) {
        const QString channel = QString::fromUtf8(notify->relname);
        const QString payload = QString::fromUtf8(notify->extra);
        PQfreemem(notify);
        Q_EMIT notification(channel, payload);
    }
    m_inputWaiters.notifyAll();
}

// PQflush returns 1 while data remains, in which case this waits for writability and tries again,
// and -1 on failure, which marks the connection broken.
QCoro::Task<void> PgConnection::flushOutput()
{
    for (;;) {
        const int rc = PQflush(m_conn);
        if (rc == 0) {
            co_return;
        }
        if (rc < 0) {
            m_broken = true;
            throw connectionError(m_conn);
        }
        co_await waitForSocket(PQsocket(m_conn), QSocketNotifier::Write);
    }
}

// Reads until PQgetResult returns null, which libpq needs before the next send. The first error is
// kept while reading continues, so the connection is left ready. Otherwise the last result wins:
// select 2 for the script select 1; select 2. self is rechecked after each wait because the object
// may be destroyed meanwhile.
QCoro::Task<PgResult> PgConnection::collectResults()
{
    QPointer<PgConnection> self(this);
    PgResult last;
    std::optional<DbError> failure;
    for (;;) {
        while (PQisBusy(m_conn) != 0) {
            if (m_broken) {
                throw connectionError(m_conn);
            }
            co_await m_inputWaiters.wait();
            if (!self) {
                throw DbError(QStringLiteral("08006"), QStringLiteral("Connection closed"));
            }
        }
        PGresult *result = PQgetResult(m_conn);
        if (result == nullptr) {
            break;
        }
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE) {
            if (!failure) {
                failure = errorFromResult(result);
            }
            PQclear(result);
        } else {
            last = PgResult(result);
        }
    }
    if (failure) {
        throw *failure;
    }
    co_return last;
}

bool PgConnection::sendParams(const QByteArray &sql, const PgParams &params)
{
    const ParamArrays arrays(params);
    return PQsendQueryParams(m_conn, sql.constData(), arrays.count(), nullptr, arrays.values.data(),
                             arrays.lengths.data(), nullptr, 0)
        != 0;
}

bool PgConnection::sendPrepared(const QByteArray &name, const PgParams &params)
{
    const ParamArrays arrays(params);
    return PQsendQueryPrepared(m_conn, name.constData(), arrays.count(), arrays.values.data(), arrays.lengths.data(),
                               nullptr, 0)
        != 0;
}

QCoro::Task<PgResult> PgConnection::exec(QByteArray sql, PgParams params)
{
    if (isBroken()) {
        throw connectionError(m_conn);
    }
    if (!sendParams(sql, params)) {
        throw connectionError(m_conn);
    }
    ++m_roundTrips;
    co_await flushOutput();
    co_return co_await collectResults();
}

QCoro::Task<void> PgConnection::waitUntilReadable()
{
    QPointer<PgConnection> self(this);
    while (PQisBusy(m_conn) != 0) {
        if (m_broken) {
            throw connectionError(m_conn);
        }
        co_await m_inputWaiters.wait();
        if (!self) {
            throw DbError(QStringLiteral("08006"), QStringLiteral("Connection closed"));
        }
    }
}

// Pending deallocation is claimed up front, and its deallocate all goes first in the same batch. A
// reusable query uses a kept name or one prepared earlier in this batch, because the server
// handles each Prepare before the query that uses it.
QCoro::Task<std::vector<PgResult>> PgConnection::execPipeline(std::vector<PgQuery> queries)
{
    if (isBroken() || PQenterPipelineMode(m_conn) == 0) {
        throw connectionError(m_conn);
    }
    // For each query, the name of the statement this pipeline prepares for
    // it (its Prepare result comes first), else empty.
    std::vector<QByteArray> preparing(queries.size());
    QHash<QByteArray, QByteArray> preparedHere;
    const bool deallocate = m_deallocatePending;
    m_deallocatePending = false;
    bool sent = !deallocate || sendParams(QByteArrayLiteral("deallocate all"), {});
    for (std::size_t i = 0; sent && i < queries.size(); ++i) {
        const PgQuery &query = queries[i];
        QByteArray name;
        if (query.reusable) {
            name = m_prepared.value(query.sql, preparedHere.value(query.sql));
            // At the cap a new reusable query is sent unnamed and parsed each time: with 256 kept,
            // nothing more is prepared.
            if (name.isEmpty() && m_prepared.size() + preparedHere.size() < kMaxPrepared) {
                name = "lumivra_" + QByteArray::number(++m_nextStatement);
                sent = PQsendPrepare(m_conn, name.constData(), query.sql.constData(), int(query.params.size()),
                                     nullptr)
                    != 0;
                preparing[i] = name;
                preparedHere.insert(query.sql, name);
            }
        }
        sent = sent && (name.isEmpty() ? sendParams(query.sql, query.params) : sendPrepared(name, query.params));
    }
    if (!sent || PQpipelineSync(m_conn) == 0) {
        m_broken = true; // the pipeline is in an unknown state
        throw connectionError(m_conn);
    }
    ++m_roundTrips;
    co_await flushOutput();
    std::vector<PgResult> results(queries.size());
    std::optional<DbError> failure;
    if (deallocate) {
        co_await takeResults(nullptr, failure);
    }
    // Results come in send order: the deallocate result, then for each query its Prepare result,
    // if any, followed by its own. A name is cached only when its Prepare returned
    // PGRES_COMMAND_OK. After an error the server skips the rest, whose slots stay empty
    // PgResults.
    for (std::size_t i = 0; i < queries.size(); ++i) {
        if (!preparing[i].isEmpty()) {
            const int status = co_await takeResults(nullptr, failure);
            if (status == PGRES_COMMAND_OK) {
                m_prepared.insert(queries[i].sql, preparing[i]);
            }
        }
        co_await takeResults(&results[i], failure);
    }
    // Pipeline mode can be left only after the sync result is read; any other outcome leaves the
    // protocol state unknown.
    co_await waitUntilReadable();
    PGresult *sync = PQgetResult(m_conn);
    const bool synced = sync != nullptr && PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
    PQclear(sync);
    if (!synced || PQexitPipelineMode(m_conn) == 0) {
        m_broken = true;
        throw connectionError(m_conn);
    }
    // The statement error is thrown only now, with the connection back in normal mode and usable.
    if (failure) {
        if (failure->sqlState == QLatin1String("26000")) {
            // A kept statement is gone on the server: start afresh.
            m_prepared.clear();
            m_deallocatePending = true;
        }
        throw *failure;
    }
    co_return results;
}

// Each statement's results end with a null from PQgetResult; the initial PGRES_PIPELINE_ABORTED is
// returned when none came at all.
QCoro::Task<int> PgConnection::takeResults(PgResult *keep, std::optional<DbError> &failure)
{
    ExecStatusType last = PGRES_PIPELINE_ABORTED;
    for (;;) {
        co_await waitUntilReadable();
        PGresult *result = PQgetResult(m_conn);
        if (result == nullptr) {
            break; // end of this statement's results
        }
        last = PQresultStatus(result);
        if (last == PGRES_FATAL_ERROR || last == PGRES_BAD_RESPONSE) {
            if (!failure) {
                failure = errorFromResult(result);
            }
            PQclear(result);
        } else if (last == PGRES_PIPELINE_ABORTED || keep == nullptr) {
            PQclear(result);
        } else {
            *keep = PgResult(result);
        }
    }
    co_return int(last);
}

// Calling again with the same generation does nothing. A new generation clears the cache and, if
// anything was kept, leaves deallocate all to the next execPipeline; exec and execScript never
// send it.
void PgConnection::keepPreparedFrom(quint64 generation)
{
    if (generation == m_preparedGeneration) {
        return;
    }
    m_preparedGeneration = generation;
    if (!m_prepared.isEmpty()) {
        m_prepared.clear();
        m_deallocatePending = true;
    }
}

// PQsendQuery uses the simple protocol, which allows several statements but no parameters; results
// are drained and dropped, and errors are thrown.
QCoro::Task<void> PgConnection::execScript(QByteArray sql)
{
    if (isBroken()) {
        throw connectionError(m_conn);
    }
    if (PQsendQuery(m_conn, sql.constData()) == 0) {
        throw connectionError(m_conn);
    }
    ++m_roundTrips;
    co_await flushOutput();
    co_await collectResults();
}

} // namespace lumivra::db
