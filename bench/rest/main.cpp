// REST benchmark: one row read under row-level security and a single insert,
// each at N concurrent connections against a server running in this process,
// side by side with pgbench running the same SQL statements directly.
//
//   rest_bench [--seconds 10] [--clients 50] [--pool 16] [--workers 0] [--rate-share 0.5 | --rate N]
//              [--only get|post] [--url postgresql://...]
//
// Each request kind runs twice: closed loop (every connection sends again as
// soon as it is answered: the most the service can do, where latency only
// says how long the queue is) and open loop at --rate-share of that most
// (requests due on a fixed schedule: the latency users see at that load). Without --url a throwaway PostgreSQL
// cluster is started with scripts/pg.

#include "BenchDatabase.h"
#include "HttpLoad.h"
#include "PgBench.h"
#include "ServerProcess.h"

#include "app/EventDispatcher.h"
#include "app/ServerWorkers.h"
#include "auth/Jwt.h"
#include "rest/RequestQuery.h"
#include "rest/SchemaCache.h"
#include "rest/TableStatements.h"

#include "CoroSync.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <libpq-fe.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>

using namespace lumivra;

namespace {

// The seed SQL, the pgbench script and the request builders all share these counts, and all of
// them map a row to its owner as id % kUsers + 1.
constexpr int kRows = 10000;
constexpr int kUsers = 100;
// Both the server's config and the token signing use this value, so the server accepts the tokens
// the benchmark makes.
const QByteArray kSecret = "bench-secret-bench-secret-bench-secret-0123456789";

using bench::withDatabase;

// Users are numbered from 1: the all-zero id is not a valid subject.
QString userId(int user) { return QStringLiteral("00000000-0000-0000-0000-%1").arg(user, 12, 10, QLatin1Char('0')); }

// Runs one SQL text on a fresh connection and then closes it. Any result other than a command or
// rows ends the whole program with status 1. A failed connection also ends up there, since libpq
// reports a fatal status for it.
void runSql(const QByteArray &url, const QByteArray &sql)
{
    PGconn *conn = PQconnectdb(url.constData());
    PGresult *result = PQexec(conn, sql.constData());
    const auto status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "rest_bench: %s\n", PQresultErrorMessage(result));
        std::exit(1);
    }
    PQclear(result);
    PQfinish(conn);
}

// Takes its own copy, sorts it and picks index floor(p * (n - 1)). With 100 values, p = 0.99 gives
// 98.01, which selects the 99th smallest. An empty list gives 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

// One row of the report: the rate, p50 and p99 in ms, and CPU microseconds per request. Rows from
// pgbench leave serverCpuUs and loadCpuUs at 0.
struct Figures {
    double perSecond;
    double p50;
    double p99;
    double serverCpuUs = 0;   // CPU time of the server's request threads per request
    double postgresCpuUs = 0; // CPU time of all PostgreSQL processes per request
    double loadCpuUs = 0;     // CPU time of the load generator's thread per request
};

// CPU seconds used so far by a PostgreSQL cluster: the postmaster, its live
// children, and the children it has already reaped. 0 when unknown.
double clusterCpuSeconds(const QString &dataDir)
{
    // An empty dataDir, as with --url, gives 0, so PostgreSQL CPU is only reported for a cluster
    // this program starts.
    QFile pidFile(dataDir + QStringLiteral("/postmaster.pid"));
    if (dataDir.isEmpty() || !pidFile.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // The first line of postmaster.pid holds the postmaster's process id.
    const QByteArray postmaster = pidFile.readLine().trimmed();
    const double tick = double(::sysconf(_SC_CLK_TCK));
    // Fields after the parenthesised command name, numbered from 3 (state).
    const auto fields = [](const QString &pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) {
            return QList<QByteArray>();
        }
        const QByteArray line = stat.readAll();
        // Cutting after the last ')' keeps a command name with spaces or parentheses from shifting
        // the fields. Index 0 is then the state.
        return line.mid(line.lastIndexOf(')') + 2).split(' ');
    };
    double ticks = 0;
    const QList<QByteArray> own = fields(QString::fromLatin1(postmaster));
    // Indexes 11 to 14 are fields 14 to 17, which hold the postmaster's user and system time and
    // those of the children it has reaped, all in clock ticks.
    if (own.size() > 14) {
        ticks += own[11].toDouble() + own[12].toDouble() + own[13].toDouble() + own[14].toDouble();
    }
    // Every numeric /proc entry is read. A process whose parent field (index 1) is the postmaster
    // adds its own user and system time. Once a child is reaped its ticks move from this live sum
    // into the postmaster's reaped-children fields.
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QList<QByteArray> child = pid.at(0).isDigit() ? fields(pid) : QList<QByteArray>();
        if (child.size() > 12 && child[1] == postmaster) {
            ticks += child[11].toDouble() + child[12].toDouble();
        }
    }
    // Ticks become seconds through the clock tick rate, so 2500 ticks at 100 per second is 25 s.
    return ticks / tick;
}

double cpuSeconds(int who)
{
    rusage usage{};
    ::getrusage(who, &usage);
    // Adds user and system time, summing the seconds and the microseconds separately.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// RUSAGE_THREAD measures only the calling thread, so it must be called on the thread being
// measured. RUSAGE_SELF covers every thread of the process.
double threadCpuSeconds() { return cpuSeconds(RUSAGE_THREAD); }
double processCpuSeconds() { return cpuSeconds(RUSAGE_SELF); }

void printRow(const char *name, const Figures &figures)
{
    std::printf("  %-36s %10.0f %9.2f %9.2f %9.0f\n", name, figures.perSecond, figures.p50, figures.p99,
                figures.postgresCpuUs);
}

// Prints the three closed-loop rows and the CPU split. The goal compares REST with pipelined
// pgbench: 9000 against 15000 req/s gives 0.60, which is MET. A zero pgbench rate gives a ratio of
// 0.
void compare(const char *title, const Figures &rest, const Figures &pipelined, const Figures &plain)
{
    const double ratio = pipelined.perSecond > 0 ? rest.perSecond / pipelined.perSecond : 0;
    const double plainRatio = plain.perSecond > 0 ? rest.perSecond / plain.perSecond : 0;
    std::printf("%s\n  %-36s %10s %9s %9s %9s\n", title, "", "req/s", "p50 ms", "p99 ms", "pg us/req");
    printRow("REST over HTTP (1 round trip)", rest);
    printRow("pgbench, same SQL, pipelined", pipelined);
    printRow("pgbench, same SQL, 4 round trips", plain);
    std::printf("  CPU per request: server threads %.0f us, PostgreSQL %.0f us, load generator %.0f us\n",
                rest.serverCpuUs, rest.postgresCpuUs, rest.loadCpuUs);
    std::printf("  ratio REST/pgbench: %.2f pipelined, %.2f unpipelined (goal >= 0.50): %s\n", ratio, plainRatio,
                ratio >= 0.5 ? "MET" : "NOT MET");
}

// Prints the open-loop rows. The goal here is on the REST p99 alone.
void compareAtRate(double rate, const Figures &rest, const Figures &direct)
{
    std::printf("  open loop at %.0f req/s (due on a schedule, latency from when due):\n", rate);
    printRow("REST over HTTP", rest);
    printRow("pgbench, same SQL, pipelined", direct);
    std::printf("  REST p99 %.2f ms at %.0f req/s (goal <= 10 ms): %s\n\n", rest.p99, rest.perSecond,
                rest.p99 <= 10.0 ? "MET" : "NOT MET");
}

// The transaction the server runs for one request, as a pgbench script.
QString pgbenchScript(bool readOnly, const QByteArray &statement, bool pipelined)
{
    // Each transaction picks a random row id and derives its owner as id % kUsers + 1, as the seed
    // does. It opens a transaction (read-only for GETs) and sets, local to the transaction, the
    // role, JWT claims with that owner as sub, and a statement timeout. It then runs the statement
    // and commits. Without a pipeline that takes four round trips.
    QString script = QStringLiteral("\\set id random(1, %1)\n\\set uid :id % %2 + 1\n%3;\n"
                          "select set_config('role', 'authenticated', true), set_config('request.jwt.claims', "
                          "'{\"role\":\"authenticated\",\"sub\":\"00000000-0000-0000-0000-' || lpad(:uid::text, 12, '0') "
                          "|| '\"}', true), set_config('statement_timeout', '10000', true);\n%4;\ncommit;\n")
        .arg(kRows)
        .arg(kUsers)
        .arg(readOnly ? QStringLiteral("begin read only") : QStringLiteral("begin"))
        .arg(QString::fromUtf8(statement));
    if (pipelined) {
        // One round trip per transaction, as the server sends it.
        const qsizetype afterSets = script.indexOf(QStringLiteral("\nbegin")) + 1;
        script.insert(afterSets, QStringLiteral("\\startpipeline\n"));
        script.append(QStringLiteral("\\endpipeline\n"));
    }
    return script;
}

} // namespace

int main(int argc, char **argv)
{
    preferQtEventDispatcher();
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Measured seconds per run."), QStringLiteral("n"), QStringLiteral("10")});
    parser.addOption({QStringLiteral("clients"), QStringLiteral("Concurrent connections."), QStringLiteral("n"), QStringLiteral("50")});
    parser.addOption({QStringLiteral("pool"), QStringLiteral("Server database pool size (in all)."), QStringLiteral("n"), QStringLiteral("16")});
    parser.addOption({QStringLiteral("workers"), QStringLiteral("Server request threads (0: one per processor)."),
                      QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("rate-share"),
                      QStringLiteral("Open-loop rate as a share of the closed-loop REST rate."), QStringLiteral("x"),
                      QStringLiteral("0.5")});
    parser.addOption({QStringLiteral("rate"), QStringLiteral("Open-loop rate in requests per second (instead of --rate-share)."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("url"), QStringLiteral("Superuser URL of a running cluster."), QStringLiteral("url")});
    parser.addOption({QStringLiteral("only"), QStringLiteral("Run one request kind: get or post."), QStringLiteral("kind")});
    // process exits the program on --help or on unknown options.
    parser.process(app);
    // Numbers that fail to parse become 0. An absent --rate also gives 0, which means --rate-share
    // is used.
    const int seconds = parser.value(QStringLiteral("seconds")).toInt();
    const int clients = parser.value(QStringLiteral("clients")).toInt();
    const double rateShare = parser.value(QStringLiteral("rate-share")).toDouble();
    const double fixedRate = parser.value(QStringLiteral("rate")).toDouble();

    // The directory is removed when main returns, which is after the cluster inside it has been
    // stopped.
    QTemporaryDir clusterDir(QStringLiteral("/tmp/lumivra-rest-bench-XXXXXX"));
    const QString pgScript = QStringLiteral(LUMIVRA_SOURCE_DIR "/scripts/pg");
    QByteArray adminUrl = parser.value(QStringLiteral("url")).toUtf8();
    const bool ownCluster = adminUrl.isEmpty();
    if (ownCluster) {
        adminUrl = bench::startCluster(pgScript, clusterDir.path(), clusterDir.filePath(QStringLiteral("pg")), false);
        if (adminUrl.isEmpty()) {
            return 1;
        }
    }
    // Dropping first clears a database left behind by an interrupted run, and with (force) ends
    // any sessions still on it.
    runSql(adminUrl, "drop database if exists lumivra_rest_bench with (force)");
    runSql(adminUrl, "create database lumivra_rest_bench");
    const QByteArray url = withDatabase(adminUrl, QStringLiteral("lumivra_rest_bench"));

    int exitCode = 0;
    {
        // The server lives only in this block, so it is gone before the database is dropped at the
        // end.
        config::ServerConfig config;
        config.databaseUrl = url;
        // Port 0 lets the system pick a free port, which is read back from the server below.
        config.listenPort = 0;
        config.jwtSecret = kSecret;
        config.dbPoolSize = parser.value(QStringLiteral("pool")).toInt();
        config.workers = parser.value(QStringLiteral("workers")).toInt();
        ServerWorkers server(config);
        // The server starts before the table exists, and the schema used for building statements
        // is loaded afterwards.
        runSync(server.start());
        // Seeds kRows rows, with row i owned by user i % kUsers + 1, under a policy that lets each
        // user see and insert only its own rows. analyze gives the planner statistics for the id
        // lookup.
        runSql(url, QStringLiteral(R"SQL(
create table public.bench_items (
  id bigserial primary key,
  owner_id uuid not null default auth.uid(),
  body text not null,
  created_at timestamptz not null default now());
alter table public.bench_items enable row level security;
create policy bench_items_owner on public.bench_items for all to authenticated
  using (owner_id = auth.uid()) with check (owner_id = auth.uid());
grant select, insert on public.bench_items to authenticated;
grant usage on sequence public.bench_items_id_seq to authenticated;
insert into public.bench_items (owner_id, body)
  select ('00000000-0000-0000-0000-' || lpad((i % %2 + 1)::text, 12, '0'))::uuid, 'row ' || i
  from generate_series(1, %1) i;
analyze public.bench_items;
)SQL").arg(kRows).arg(kUsers).toUtf8());

        // tokens[k] names user k + 1, matching userId's numbering from 1, and each token is valid
        // for an hour from now.
        std::vector<std::string> tokens;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int user = 0; user < kUsers; ++user) {
            tokens.push_back(auth::Jwt::sign(QJsonObject{{QStringLiteral("sub"), userId(user + 1)},
                                                         {QStringLiteral("role"), QStringLiteral("authenticated")},
                                                         {QStringLiteral("aud"), QStringLiteral("authenticated")},
                                                         {QStringLiteral("iat"), now},
                                                         {QStringLiteral("exp"), now + 3600}},
                                             kSecret)
                                 .toStdString());
        }
        const int port = server.primary().port();

        // The statements the server builds, for pgbench.
        rest::Schema schema;
        {
            // The lease is held only to load the schema, and that load must come after bench_items
            // is created.
            auto lease = runSync(server.primary().pool().acquire());
            schema = runSync(rest::SchemaCache::load(*lease));
        }
        QUrlQuery readQuery(QStringLiteral("id=eq.1"));
        QByteArray readSql = rest::buildRead(schema, QStringLiteral("bench_items"), rest::RequestQuery::parse(readQuery)).sql;
        // Replaces the read's bound parameter with pgbench's :id variable, so pgbench runs the
        // server's statement with a random id.
        readSql.replace("$1", ":id");
        QByteArray insertSql = rest::buildInsert(schema, QStringLiteral("bench_items"), rest::RequestQuery{},
                                                 R"({"body":"benchmark row"})", rest::Prefer{})
                                   .sql;
        // The insert's parameter becomes a literal JSON array holding the request body, so each
        // pgbench transaction inserts the same row a POST does.
        insertSql.replace("$1", R"('[{"body":"benchmark row"}]')");

        // Only a cluster started here has a known data directory for CPU sampling.
        const QString dataDir = ownCluster ? clusterDir.filePath(QStringLiteral("pg/data")) : QString();
        // Runs one HTTP load on a worker thread while the main thread sits in the event loop. When
        // done, the worker queues quit on the application, which returns app.exec() and lets the
        // join go through. The load's CPU is measured on the worker itself, and the rest of the
        // process CPU is charged to the server.
        const auto load = [&](std::function<std::string(int, std::uint64_t)> request, int expected, double rate) {
            bench::LoadResult result;
            const double postgresBefore = clusterCpuSeconds(dataDir);
            double loadCpu = 0;
            std::thread worker([&] {
                const double loadBefore = threadCpuSeconds();
                try {
                    result = bench::runHttpLoad(port, clients, 2.0, seconds, request, expected, rate);
                } catch (const std::exception &error) {
                    // An exception becomes one recorded failure, so the run still reports and the
                    // exit code becomes 1.
                    result.firstFailure = error.what();
                    result.failures = 1;
                }
                loadCpu = threadCpuSeconds() - loadBefore;
                QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); },
                                          Qt::QueuedConnection);
            });
            const double cpuBefore = processCpuSeconds();
            app.exec();
            worker.join();
            // This covers everything in the process except the load thread: the server's threads
            // plus the main thread's event loop.
            const double cpuUsed = processCpuSeconds() - cpuBefore - loadCpu; // the server's threads
            const double postgresUsed = clusterCpuSeconds(dataDir) - postgresBefore;
            if (result.failures > 0) {
                std::fprintf(stderr, "rest_bench: %llu failed requests, first: %s\n",
                             static_cast<unsigned long long>(result.failures), result.firstFailure.c_str());
                exitCode = 1;
            }
            // CPU was sampled around the whole call, so it is spread over allRequests, while the
            // rate uses the measured requests over result.seconds. For example, 2 s of server CPU
            // over 200000 requests gives 1e6 / 200000 * 2 = 10 us each.
            const double perRequest = result.allRequests > 0 ? 1e6 / double(result.allRequests) : 0.0;
            return Figures{static_cast<double>(result.requests) / result.seconds,
                           percentile(result.latenciesMs, 0.5), percentile(result.latenciesMs, 0.99),
                           cpuUsed * perRequest, postgresUsed * perRequest, loadCpu * perRequest};
        };
        // Runs pgbench with two threads and the same client count and duration. PostgreSQL CPU is
        // divided by the number of logged transactions, and zero transactions give 0.
        const auto direct = [&](bool readOnly, const QByteArray &statement, bool pipelined, double rate) {
            const double postgresBefore = clusterCpuSeconds(dataDir);
            const bench::PgBenchResult result = bench::runPgBench(
                QString::fromUtf8(url), pgbenchScript(readOnly, statement, pipelined), clients, 2, seconds, rate);
            if (!result.error.isEmpty()) {
                std::fprintf(stderr, "rest_bench: pgbench failed: %s\n", qPrintable(result.error));
                exitCode = 1;
            }
            const double postgresUsed = clusterCpuSeconds(dataDir) - postgresBefore;
            const auto transactions = double(result.latenciesMs.size());
            return Figures{result.transactionsPerSecond, percentile(result.latenciesMs, 0.5),
                           percentile(result.latenciesMs, 0.99), 0,
                           transactions > 0 ? postgresUsed * 1e6 / transactions : 0.0};
        };

        std::printf("rest_bench: %d connections, %d s per run, server: %d request threads, pool %d in all, %d rows of %d users\n\n",
                    clients, seconds, server.threadCount(), config.dbPoolSize, kRows, kUsers);
        // --only is compared case-insensitively with get and post, and any other value skips both
        // kinds.
        const QString only = parser.value(QStringLiteral("only")).toLower();
        const auto measure = [&](const char *title, const std::function<std::string(int, std::uint64_t)> &request,
                                 int expected, bool readOnly, const QByteArray &statement) {
            if (!only.isEmpty() && only != (readOnly ? QLatin1String("get") : QLatin1String("post"))) {
                return;
            }
            // The order is closed-loop REST, pipelined pgbench, unpipelined pgbench, then the open
            // loop. The open-loop rate comes from the closed REST figure, so a share of 0.5 of
            // 20000 req/s gives 10000. A positive --rate overrides the share, and a rate of 0
            // skips the open loop.
            const Figures rest = load(request, expected, 0);
            const Figures pipelined = direct(readOnly, statement, true, 0);
            compare(title, rest, pipelined, direct(readOnly, statement, false, 0));
            const double rate = fixedRate > 0 ? fixedRate : rateShare * rest.perSecond;
            if (rate > 0) {
                compareAtRate(rate, load(request, expected, rate), direct(readOnly, statement, true, rate));
            }
        };
        measure(
            "GET one row under RLS",
            [&](int, std::uint64_t sequence) {
                // Multiplying by 7919 modulo kRows visits ids out of order: sequence 2 gives 15838
                // % 10000 + 1 = 5839. The token is chosen by id % kUsers, which is the row's
                // owner, so each GET finds its one row under RLS.
                const int id = static_cast<int>(sequence * 7919 % kRows) + 1;
                return "GET /rest/v1/bench_items?id=eq." + std::to_string(id) + " HTTP/1.1\r\nHost: bench\r\n"
                       "Authorization: Bearer " + tokens[static_cast<std::size_t>(id % kUsers)] + "\r\n\r\n";
            },
            200, true, readSql);

        const std::string insertBody = R"({"body":"benchmark row"})";
        measure(
            "POST one row (insert, return=minimal)",
            [&](int connection, std::uint64_t) {
                // owner_id defaults to auth.uid(), so the row belongs to the user this
                // connection's token names and the policy's check passes. Each connection always
                // uses the same user.
                return "POST /rest/v1/bench_items HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\n"
                       "Authorization: Bearer " + tokens[static_cast<std::size_t>(connection % kUsers)] + "\r\n"
                       "Content-Length: " + std::to_string(insertBody.size()) + "\r\n\r\n" + insertBody;
            },
            201, false, insertSql);
    }
    // This runs after the server block has ended, and with (force) ends any sessions that remain.
    runSql(adminUrl, "drop database if exists lumivra_rest_bench with (force)");
    if (ownCluster) {
        // Only a cluster this program started is stopped.
        QProcess::execute(pgScript, {QStringLiteral("stop"), clusterDir.filePath(QStringLiteral("pg"))});
    }
    return exitCode;
}
