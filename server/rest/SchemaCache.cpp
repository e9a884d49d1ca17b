/*
 * Keeps one shared, immutable snapshot of the public schema and reloads it when the catalog is
 * known to have changed. load runs a single catalog query that returns three JSON texts: relations
 * with their columns, key constraints, and functions with their input arguments. It builds a
 * Schema from those three texts. current first tries to open the listening connection, then
 * reloads if there is no snapshot or it is marked dirty. refreshed reloads on demand, but not more
 * than once per 500 ms. invalidate marks the snapshot dirty and is called from the listener's
 * handlers. reload lets one load run at a time; other callers wait on m_loaded and reuse its
 * result.
 */
#include "rest/SchemaCache.h"

#include "db/DbError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumivra::rest {

namespace {

// Floor for refreshed(): a snapshot younger than this is returned as is, so repeated requests
// naming unknown relations read the catalog at most twice a second.
constexpr qint64 kMinReloadIntervalMs = 500;

// One round trip giving a single row of three text columns, each a JSON array (coalesce turns an
// empty result into '[]', never null). Column 0 holds relations of kinds r, v, m, f and p. Column
// 1 holds primary, unique and foreign-key constraints, with foreign keys kept only when the
// referenced table is also in public. Column 2 holds plain functions, minus trigger functions and
// extension members. Arguments keep only modes i, b and v, so output-only ones drop out;
// array_fill supplies 'i' modes when proargmodes is null.
const QByteArray kCatalogSql = QByteArrayLiteral(R"SQL(
select
 (select coalesce(json_agg(json_build_object(
    'name', c.relname,
    'view', c.relkind in ('v', 'm'),
    'columns', (select coalesce(json_agg(json_build_array(a.attname, format_type(a.atttypid, a.atttypmod))
                                         order by a.attnum), '[]')
                from pg_attribute a
                where a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped))), '[]')
  from pg_class c join pg_namespace n on n.oid = c.relnamespace
  where n.nspname = 'public' and c.relkind in ('r', 'v', 'm', 'f', 'p'))::text,
 (select coalesce(json_agg(json_build_object(
    'name', con.conname,
    'type', con.contype,
    'table', c.relname,
    'ref', fc.relname,
    'cols', (select json_agg(a.attname order by k.i)
             from unnest(con.conkey) with ordinality k(n, i)
             join pg_attribute a on a.attrelid = con.conrelid and a.attnum = k.n),
    'refcols', (select json_agg(a.attname order by k.i)
                from unnest(con.confkey) with ordinality k(n, i)
                join pg_attribute a on a.attrelid = con.confrelid and a.attnum = k.n))), '[]')
  from pg_constraint con
  join pg_class c on c.oid = con.conrelid
  join pg_namespace n on n.oid = c.relnamespace
  left join pg_class fc on fc.oid = con.confrelid
  left join pg_namespace fn on fn.oid = fc.relnamespace
  where n.nspname = 'public'
    and (con.contype in ('p', 'u') or (con.contype = 'f' and fn.nspname = 'public')))::text,
 (select coalesce(json_agg(json_build_object(
    'name', p.proname,
    'set', p.proretset,
    'void', p.prorettype = 'void'::regtype,
    'volatility', p.provolatile,
    'defaults', p.pronargdefaults,
    'args', (select coalesce(json_agg(json_build_array(coalesce(a.name, ''), format_type(a.type, null))
                                      order by a.ord), '[]')
             from unnest(coalesce(p.proallargtypes, p.proargtypes::oid[]),
                         coalesce(p.proargmodes, array_fill('i'::"char", array[p.pronargs::int])),
                         p.proargnames) with ordinality as a(type, mode, name, ord)
             where a.mode in ('i', 'b', 'v')))), '[]')
  from pg_proc p join pg_namespace n on n.oid = p.pronamespace
  where n.nspname = 'public' and p.prokind = 'f'
    and p.prorettype not in ('trigger'::regtype, 'event_trigger'::regtype)
    and not exists (select 1 from pg_depend d
                    where d.classid = 'pg_proc'::regclass and d.objid = p.oid and d.deptype = 'e'))::text
)SQL");

// A null or non-array value gives an empty list, which is what a constraint's uncoalesced cols or
// refcols aggregate yields when it has no rows.
QStringList names(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray()) {
        list.append(item.toString());
    }
    return list;
}

} // namespace

SchemaCache::SchemaCache(db::PgPool &pool) : m_pool(pool) {}

QCoro::Task<Schema> SchemaCache::load(db::PgConnection &connection)
{
    // Columns 0, 1 and 2 of row 0 are read below; a column that fails to parse as JSON yields an
    // empty array, leaving that part of the schema empty.
    const db::PgResult result = co_await connection.exec(kCatalogSql);
    Schema schema;
    const QJsonArray tables = QJsonDocument::fromJson(result.raw(0, 0)).array();
    for (const QJsonValue &value : tables) {
        const QJsonObject object = value.toObject();
        Table table;
        table.name = object.value(QStringLiteral("name")).toString();
        table.isView = object.value(QStringLiteral("view")).toBool();
        for (const QJsonValue &column : object.value(QStringLiteral("columns")).toArray()) {
            const QJsonArray pair = column.toArray();
            table.columns.push_back(Column{pair.at(0).toString(), pair.at(1).toString()});
        }
        schema.tables.insert(table.name, std::move(table));
    }
    const QJsonArray constraints = QJsonDocument::fromJson(result.raw(0, 1)).array();
    for (const QJsonValue &value : constraints) {
        const QJsonObject object = value.toObject();
        const QString type = object.value(QStringLiteral("type")).toString();
        const QString tableName = object.value(QStringLiteral("table")).toString();
        const QStringList columns = names(object.value(QStringLiteral("cols")));
        // Foreign keys are stored even when the referencing table is not among the loaded
        // relations; only p and u constraints attach to a table.
        if (type == QLatin1String("f")) {
            schema.foreignKeys.push_back(ForeignKey{object.value(QStringLiteral("name")).toString(), tableName,
                                                    columns, object.value(QStringLiteral("ref")).toString(),
                                                    names(object.value(QStringLiteral("refcols")))});
            continue;
        }
        // A key on a relation missing from column 0 is skipped rather than creating an empty
        // table.
        auto it = schema.tables.find(tableName);
        if (it == schema.tables.end()) {
            continue;
        }
        // The primary key also falls through to uniqueKeys below, so uniqueKeys holds it as the
        // Table field requires.
        if (type == QLatin1String("p")) {
            it->primaryKey = columns;
        }
        it->uniqueKeys.push_back(columns);
    }
    const QJsonArray functions = QJsonDocument::fromJson(result.raw(0, 2)).array();
    for (const QJsonValue &value : functions) {
        const QJsonObject object = value.toObject();
        Function function;
        function.name = object.value(QStringLiteral("name")).toString();
        function.returnsSet = object.value(QStringLiteral("set")).toBool();
        function.returnsVoid = object.value(QStringLiteral("void")).toBool();
        const QString volatility = object.value(QStringLiteral("volatility")).toString();
        // provolatile is one character; an empty string falls back to 'v'.
        function.volatility = volatility.isEmpty() ? 'v' : volatility.at(0).toLatin1();
        const QJsonArray args = object.value(QStringLiteral("args")).toArray();
        // pronargdefaults counts trailing input arguments with defaults: with 4 args and 2
        // defaults, i >= 4 - 2 marks args 2 and 3 as defaulted.
        const int defaults = object.value(QStringLiteral("defaults")).toInt();
        for (int i = 0; i < args.size(); ++i) {
            const QJsonArray pair = args.at(i).toArray();
            function.args.push_back(FunctionArg{pair.at(0).toString(), pair.at(1).toString(),
                                                i >= args.size() - defaults});
        }
        // Overloads share a name, so each name maps to a list of functions in the order the query
        // returned them.
        schema.functions[function.name].push_back(std::move(function));
    }
    co_return schema;
}

QCoro::Task<void> SchemaCache::listen()
{
    constexpr qint64 kRetryMs = 5000;
    // Returns at once if a listener exists, one is being opened, or the last attempt failed less
    // than 5 s ago; callers then go on without notifications.
    if (m_listener || m_connectingListener || (m_listenFailed.isValid() && m_listenFailed.elapsed() < kRetryMs)) {
        co_return;
    }
    // Set before the first co_await so a concurrent caller sees the attempt in progress and does
    // not open a second connection.
    m_connectingListener = true;
    bool failed = false;
    try {
        // A dedicated connection rather than a pool lease, so LISTEN stays registered for as long
        // as this connection lives.
        auto connection = co_await db::PgConnection::open(m_pool.conninfo());
        co_await connection->exec(QByteArrayLiteral("listen lumivra_schema"));
        db::PgConnection *raw = connection.get();
        // Both handlers use the connection itself as context object, so they are disconnected when
        // it is destroyed.
        QObject::connect(raw, &db::PgConnection::notification, raw, [this](const QString &channel, const QString &) {
            if (channel == QLatin1String("lumivra_schema")) {
                invalidate();
            }
        });
        QObject::connect(raw, &db::PgConnection::connectionLost, raw, [this] {
            // Changes may go unheard until a new listener is up: read afresh.
            invalidate();
            // Ownership is given up and deletion deferred so the connection is not destroyed
            // inside its own signal; the now empty m_listener makes the next current() listen
            // again.
            m_listener.release()->deleteLater();
        });
        // Stored only once LISTEN has succeeded; on a DbError the local unique_ptr destroys the
        // half-set-up connection.
        m_listener = std::move(connection);
        m_listenFailed.invalidate();
    } catch (const db::DbError &) {
        failed = true;
    }
    // The timer started here blocks new attempts for kRetryMs.
    if (failed) {
        m_listenFailed.start();
    }
    m_connectingListener = false;
}

QCoro::Task<std::shared_ptr<const Schema>> SchemaCache::current()
{
    // A failed listen is swallowed inside listen, so reading the schema does not depend on
    // notifications working.
    if (!m_listener) {
        co_await listen();
    }
    // Dirty covers both a notification and a previous reload that failed; a reload error
    // propagates to the caller.
    if (!m_schema || m_dirty) {
        co_await reload();
    }
    // A copy: QCoro 0.8 moves from an lvalue given to co_return, which would
    // empty the member.
    std::shared_ptr<const Schema> snapshot = m_schema;
    co_return snapshot;
}

QCoro::Task<std::shared_ptr<const Schema>> SchemaCache::refreshed()
{
    // An invalid m_age means invalidate ran, so the half-second floor never holds back a reload
    // after a known change.
    if (!m_schema || !m_age.isValid() || m_age.elapsed() >= kMinReloadIntervalMs) {
        co_await reload();
    }
    // A copy: QCoro 0.8 moves from an lvalue given to co_return, which would
    // empty the member.
    std::shared_ptr<const Schema> snapshot = m_schema;
    co_return snapshot;
}

void SchemaCache::invalidate()
{
    // Statements prepared against the old catalog are dropped; the current snapshot stays in use
    // until a reload replaces it.
    m_pool.forgetPreparedStatements();
    m_age.invalidate();
    m_dirty = true;
}

QCoro::Task<void> SchemaCache::reload()
{
    // A loop, not one wait: if the finished load failed or a change arrived meanwhile, this caller
    // takes its own turn loading.
    while (m_loading) {
        // Someone else is loading: share their result.
        co_await m_loaded.wait();
        if (m_schema && !m_dirty) {
            co_return;
        }
    }
    m_loading = true;
    // Cleared before the load starts, so a notification arriving during it marks the new snapshot
    // stale and the next current() reloads.
    m_dirty = false; // a change announced while loading sets it again
    std::optional<db::DbError> failure;
    try {
        auto lease = co_await m_pool.acquire();
        auto schema = std::make_shared<const Schema>(co_await load(*lease));
        // Requests still holding the previous snapshot keep it alive through their own shared_ptr.
        m_schema = std::move(schema);
        m_age.start();
    } catch (const db::DbError &error) {
        failure = error;
    }
    // Flags are reset and waiters woken before rethrowing, so a failure never leaves others
    // blocked; dirty stays set so the next caller retries.
    m_loading = false;
    m_loaded.notifyAll();
    if (failure) {
        m_dirty = true;
        throw *failure;
    }
}

} // namespace lumivra::rest
