// Soak: a mixed open-loop load against a lumivra-server process over a real
// PostgreSQL for a long stretch, watching for unexpected statuses, latency,
// the server's memory, its database connections and realtime delivery.
//
//   soak [--rate 500] [--seconds 600] [--users 100] [--subscribers 40] [--url postgresql://...]
//
// Without --url a throwaway cluster is started with scripts/pg (LUMIVRA_PG_FAST=1).
// Exits non-zero when a goal is missed.

#include "BenchDatabase.h"
#include "EventWait.h"
#include "HttpLoad.h"
#include "RealtimeFrames.h"
#include "ServerProcess.h"
#include "ResidentMemory.h"

#include "app/EventDispatcher.h"
#include "auth/Jwt.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using lumivra::bench::runSql;
using lumivra::bench::waitUntil;
using lumivra::bench::withDatabase;

// This value is passed to the server at start and used to sign every token here, so the server
// accepts them.
const QByteArray kSoakSecret = "soak-secret-soak-secret-soak-secret-0123456789";
// Seeded as every user's password, hashed once in the seed SQL, and sent by the sign-in requests.
const QByteArray kSoakPassword = "soak-password-1";
// Users are spread over the rooms as user % kRooms, in the seed and in roomOf alike.
constexpr int kRooms = 4;
// Every load thread gets this warm-up, and memory and connection samples start once it has passed.
constexpr double kWarmUpSeconds = 5;
constexpr double kGoalP99Ms = 50;
constexpr double kGoalGrowthMb = 20;

// Uses the same id format as the seed SQL, so soakUserId(n) is seeded user n. roomOf matches the
// seed's membership of i % kRooms, so a user writes to and listens on only its own room.
QString soakUserId(int user) { return QStringLiteral("00000000-0000-0000-0000-%1").arg(user, 12, 10, QLatin1Char('0')); }
int roomOf(int user) { return user % kRooms; }

// A request kind of the mix, its share of the rate and the answer it expects.
struct Kind {
    const char *name;
    // The shares over the seven kinds below add up to 1.0, and each kind runs at rate * share.
    double share;
    int expected;
    // Builds the request text from a connection index and a sequence number.
    std::function<std::string(int, std::uint64_t)> request;
    // Filled by the kind's own load thread and read only after every thread is joined.
    lumivra::bench::LoadResult result;
};

// The body of each write, by room, as the writers sent it (warm-up included).
qint64 nowNs() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

struct Write {
    int room;
    QString body;
    // Taken from the steady clock when the request text is built, and used as the start of the
    // delivery latency.
    qint64 sentNs;
};

struct Writes {
    // POST and PATCH run on separate load threads and both add here, so the mutex guards sent.
    std::mutex mutex;
    std::vector<Write> sent;
    void add(int room, const QString &body)
    {
        const std::lock_guard lock(mutex);
        sent.push_back({room, body, nowNs()});
    }
};

struct Subscriber {
    std::unique_ptr<QWebSocket> socket;
    int room = 0;
    // Set from the join reply's status, and the load only starts once every subscriber has it.
    bool joined = false;
    QHash<QString, int> received; // event body -> times delivered
    QHash<QString, qint64> firstAt; // event body -> when first delivered
    int foreign = 0;              // events of a room it is not in
};

// Nearest rank on an already sorted list: index ceil(q * n) - 1, capped at n - 1. With 200 values,
// q = 0.99 gives index 197, the 198th smallest. With one value, any q above 0 gives that value.
double quantile(std::vector<double> &sorted, double q)
{
    if (sorted.empty()) {
        return 0;
    }
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(std::ceil(q * double(sorted.size())) - 1))];
}

int databaseConnections(PGconn *conn)
{
    // Counts the other sessions on this database, leaving out the monitor's own, and gives -1 when
    // the query fails.
    PGresult *result = PQexec(conn, "select count(*) from pg_stat_activity "
                                    "where datname = current_database() and pid <> pg_backend_pid()");
    const int count = PQresultStatus(result) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(result, 0, 0)) : -1;
    PQclear(result);
    return count;
}

std::string httpRequest(const std::string &method, const std::string &path, const std::string &token,
                        const std::string &body = {}, const std::string &extraHeaders = {})
{
    // extraHeaders are spliced in unchanged, so each header in it must end with CRLF.
    std::string text = method + " " + path + " HTTP/1.1\r\nHost: soak\r\n" + extraHeaders;
    if (!token.empty()) {
        text += "Authorization: Bearer " + token + "\r\n";
    }
    // Every request with a body, and every non-GET, gets a Content-Length, so a POST without a
    // body sends 0.
    if (!body.empty() || method != "GET") {
        text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    return text + "\r\n" + body;
}

QByteArray seedSql(int users)
{
    // %1 is the user count, %2 the password and %3 the room count. Members see only their own
    // membership rows. Notes are readable only in a room the user belongs to, insertable only by
    // their owner in such a room, and updatable only by their owner. Storage objects are reachable
    // only under a path whose first segment is the user's id, which fileOf follows. The hash is
    // computed once and shared by all users. Note n belongs to user n, and the sequence is set
    // past the seeded notes.
    return QStringLiteral(R"SQL(
create table public.soak_members (room int not null, member uuid not null, primary key (room, member));
create table public.soak_notes (
  id bigserial primary key,
  room int not null,
  owner_id uuid not null default auth.uid(),
  body text not null,
  created_at timestamptz not null default now());
create index soak_notes_room_idx on public.soak_notes (room, id);
create index soak_notes_owner_idx on public.soak_notes (owner_id, id);
alter table public.soak_members enable row level security;
alter table public.soak_notes enable row level security;
create policy soak_members_own on public.soak_members for select to authenticated using (member = auth.uid());
create policy soak_notes_read on public.soak_notes for select to authenticated using (exists (
  select 1 from public.soak_members m where m.room = soak_notes.room and m.member = auth.uid()));
create policy soak_notes_add on public.soak_notes for insert to authenticated with check (owner_id = auth.uid()
  and exists (select 1 from public.soak_members m where m.room = soak_notes.room and m.member = auth.uid()));
create policy soak_notes_change on public.soak_notes for update to authenticated
  using (owner_id = auth.uid()) with check (owner_id = auth.uid());
grant select on public.soak_members to authenticated;
grant select, insert, update on public.soak_notes to authenticated;
grant usage on sequence public.soak_notes_id_seq to authenticated;
create function public.soak_latest(p_room int) returns text language sql stable security invoker as $$
  select body from public.soak_notes where owner_id = auth.uid() and room = p_room order by id desc limit 1 $$;
grant execute on function public.soak_latest(int) to authenticated;
insert into storage.buckets (id, name) values ('soak', 'soak');
create policy soak_files_own on storage.objects for all to authenticated
  using (bucket_id = 'soak' and split_part(name, '/', 1) = auth.uid()::text)
  with check (bucket_id = 'soak' and split_part(name, '/', 1) = auth.uid()::text);
with hash as (select public.crypt('%2', public.gen_salt('bf', 10)) as h)
insert into auth.users (id, email, encrypted_password)
  select ('00000000-0000-0000-0000-' || lpad(i::text, 12, '0'))::uuid, 'soak-' || i || '@example.com', hash.h
  from generate_series(1, %1) i, hash;
insert into public.soak_members (room, member)
  select i % %3, ('00000000-0000-0000-0000-' || lpad(i::text, 12, '0'))::uuid from generate_series(1, %1) i;
-- Row n belongs to user n: the one that user's PATCHes change.
insert into public.soak_notes (id, room, owner_id, body)
  select i, i % %3, ('00000000-0000-0000-0000-' || lpad(i::text, 12, '0'))::uuid, 'seed' from generate_series(1, %1) i;
select setval('public.soak_notes_id_seq', %1);
analyze;
select realtime.publish_table('public.soak_notes');
)SQL")
        .arg(users)
        .arg(QString::fromUtf8(kSoakPassword))
        .arg(kRooms)
        .toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    lumivra::preferQtEventDispatcher();
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("rate"), QStringLiteral("Requests per second, all kinds."), QStringLiteral("n"), QStringLiteral("500")});
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Measured seconds."), QStringLiteral("n"), QStringLiteral("600")});
    parser.addOption({QStringLiteral("users"), QStringLiteral("Seeded users."), QStringLiteral("n"), QStringLiteral("100")});
    parser.addOption({QStringLiteral("subscribers"), QStringLiteral("Realtime subscribers."), QStringLiteral("n"), QStringLiteral("40")});
    parser.addOption({QStringLiteral("url"), QStringLiteral("Superuser URL of a running cluster."), QStringLiteral("url")});
    parser.process(app);
    const double rate = parser.value(QStringLiteral("rate")).toDouble();
    const double seconds = parser.value(QStringLiteral("seconds")).toDouble();
    // At least kRooms users means every room has a member. Subscribers are capped at the user
    // count, since each subscriber is one user.
    const int users = std::max(kRooms, parser.value(QStringLiteral("users")).toInt());
    const int subscriberCount = std::clamp(parser.value(QStringLiteral("subscribers")).toInt(), 0, users);

    QTemporaryDir work(QStringLiteral("/tmp/lumivra-soak-XXXXXX"));
    const QString pgScript = QStringLiteral(LUMIVRA_SOURCE_DIR "/scripts/pg");
    QByteArray admin = parser.value(QStringLiteral("url")).toUtf8();
    const bool ownCluster = admin.isEmpty();
    if (ownCluster) {
        admin = lumivra::bench::startCluster(pgScript, work.path(), work.filePath(QStringLiteral("pg")), true);
        if (admin.isEmpty()) {
            return 1;
        }
    }
    // Named by process id, so two runs on one cluster do not share a database.
    const QString database = QStringLiteral("lumivra_soak_%1").arg(QCoreApplication::applicationPid());
    if (!runSql(admin, "create database " + database.toUtf8())) {
        return 1;
    }
    const QByteArray url = withDatabase(admin, database);

    QDir().mkpath(work.filePath(QStringLiteral("data")));
    QProcess server;
    const QString serverLog = work.filePath(QStringLiteral("server.log"));
    // The server's standard error goes to a file that is printed on a failed start and counted at
    // the end.
    server.setStandardErrorFile(serverLog);
    // Every sign-in comes from 127.0.0.1: no per-address limit.
    const quint16 port = lumivra::bench::startServer(server, QStringLiteral(LUMIVRA_SERVER_BINARY), url,
                                                     work.filePath(QStringLiteral("data")), kSoakSecret,
                                                     {{QStringLiteral("LUMIVRA_AUTH_SIGN_IN_LIMIT"), QStringLiteral("0")}});
    // Stays 1 on every early return, and only the final goal check sets it.
    int exitCode = 1;
    // Shared teardown for every exit after the server starts: kill the server, drop the database
    // and stop a cluster started here.
    const auto cleanUp = [&] {
        server.kill();
        server.waitForFinished(10000);
        runSql(admin, "drop database if exists " + database.toUtf8() + " with (force)");
        if (ownCluster) {
            QProcess::execute(pgScript, {QStringLiteral("stop"), work.filePath(QStringLiteral("pg"))});
        }
    };
    if (port == 0 || !runSql(url, seedSql(users))) {
        std::fprintf(stderr, "soak: the server did not start or the seed failed (log: %s)\n", qPrintable(serverLog));
        QFile log(serverLog);
        if (log.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s\n", log.readAll().right(2000).constData());
        }
        cleanUp();
        return 1;
    }

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Indexed by user number from 1, so index 0 stays empty. Each token lasts four hours from now.
    std::vector<std::string> tokens(std::size_t(users) + 1);
    for (int user = 1; user <= users; ++user) {
        tokens[std::size_t(user)] = lumivra::auth::Jwt::sign(QJsonObject{{QStringLiteral("sub"), soakUserId(user)},
                                                                         {QStringLiteral("role"), QStringLiteral("authenticated")},
                                                                         {QStringLiteral("aud"), QStringLiteral("authenticated")},
                                                                         {QStringLiteral("iat"), now},
                                                                         {QStringLiteral("exp"), now + 4 * 3600}},
                                                             kSoakSecret)
                                        .toStdString();
    }
    const std::string anonKey = lumivra::auth::Jwt::anonKey(kSoakSecret).toStdString();
    // Maps a sequence to a user in 1..users with a per-kind stride. With 100 users, stride 7 and
    // sequence 15, it gives 105 % 100 + 1 = 6.
    const auto userFor = [users](std::uint64_t sequence, std::uint64_t stride) {
        return int(sequence * stride % std::uint64_t(users)) + 1;
    };
    const std::string smallFile(1024, 'x');
    const auto fileOf = [](int user, const std::string &name) {
        return "/storage/v1/object/soak/" + soakUserId(user).toStdString() + "/" + name;
    };

    // Every user's file for the downloads, uploaded once before the run.
    const auto seeded = lumivra::bench::runHttpLoad(
        port, 4, 0, 1.0,
        [&](int, std::uint64_t sequence) {
            // Sequence k uploads for user k % users + 1. Running at users requests per second for
            // one second, with no warm-up, is meant to make each user's file once, and the check
            // below requires exactly that count.
            const int user = int(sequence % std::uint64_t(users)) + 1;
            return httpRequest("POST", fileOf(user, "seed.txt"), tokens[std::size_t(user)], smallFile,
                               "Content-Type: text/plain\r\n");
        },
        200, users);
    // Any failure, or a request count other than users, stops the soak before the mix runs.
    if (seeded.failures > 0 || seeded.requests != std::uint64_t(users)) {
        std::fprintf(stderr, "soak: seeding files failed: %s\n", seeded.firstFailure.c_str());
        cleanUp();
        return 1;
    }

    Writes writes;
    std::vector<Kind> kinds;
    // Sign-ins carry no user token, only the anon key as apikey.
    kinds.push_back({"sign-in (password grant)", 0.004, 200, [&](int, std::uint64_t sequence) {
                         const int user = userFor(sequence, 13);
                         const std::string body = R"({"email":"soak-)" + std::to_string(user) + R"(@example.com","password":")"
                                                  + kSoakPassword.toStdString() + "\"}";
                         return httpRequest("POST", "/auth/v1/token?grant_type=password", {}, body,
                                            "apikey: " + anonKey + "\r\nContent-Type: application/json\r\n");
                     }, {}});
    kinds.push_back({"REST GET room notes (RLS)", 0.406, 200, [&](int, std::uint64_t sequence) {
                         const int user = userFor(sequence, 7);
                         return httpRequest("GET", "/rest/v1/soak_notes?room=eq." + std::to_string(roomOf(user))
                                                       + "&order=id.desc&limit=20",
                                            tokens[std::size_t(user)]);
                     }, {}});
    kinds.push_back({"REST POST note (RLS)", 0.12, 201, [&](int, std::uint64_t sequence) {
                         const int user = userFor(sequence, 1);
                         // Bodies are i<sequence> for inserts and u<sequence> for updates, so each
                         // kind's writes have distinct bodies and the delivery check can tell
                         // updates apart.
                         const QString body = QStringLiteral("i%1").arg(sequence);
                         // Recorded with the user's room as the request is built, since that
                         // room's subscribers should receive the write.
                         writes.add(roomOf(user), body);
                         return httpRequest("POST", "/rest/v1/soak_notes", tokens[std::size_t(user)],
                                            R"({"room":)" + std::to_string(roomOf(user)) + R"(,"body":")" + body.toStdString() + "\"}",
                                            "Content-Type: application/json\r\n");
                     }, {}});
    kinds.push_back({"REST PATCH own note (RLS)", 0.08, 204, [&](int, std::uint64_t sequence) {
                         // With stride 1, user n patches note n, which it owns from the seed, so
                         // the update policy passes and 204 follows.
                         const int user = userFor(sequence, 1);
                         const QString body = QStringLiteral("u%1").arg(sequence);
                         writes.add(roomOf(user), body);
                         return httpRequest("PATCH", "/rest/v1/soak_notes?id=eq." + std::to_string(user),
                                            tokens[std::size_t(user)], R"({"body":")" + body.toStdString() + "\"}",
                                            "Content-Type: application/json\r\n");
                     }, {}});
    kinds.push_back({"RPC soak_latest", 0.15, 200, [&](int, std::uint64_t sequence) {
                         const int user = userFor(sequence, 11);
                         return httpRequest("POST", "/rest/v1/rpc/soak_latest", tokens[std::size_t(user)],
                                            R"({"p_room":)" + std::to_string(roomOf(user)) + "}",
                                            "Content-Type: application/json\r\n");
                     }, {}});
    kinds.push_back({"storage upload 1 KiB", 0.08, 200, [&](int, std::uint64_t sequence) {
                         const int user = userFor(sequence, 3);
                         return httpRequest("POST", fileOf(user, "u" + std::to_string(sequence) + ".txt"),
                                            tokens[std::size_t(user)], smallFile, "Content-Type: text/plain\r\n");
                     }, {}});
    kinds.push_back({"storage download 1 KiB", 0.16, 200, [&](int, std::uint64_t sequence) {
                         const int user = userFor(sequence, 17);
                         const std::string path = fileOf(user, "seed.txt");
                         // substr(18) drops the leading /storage/v1/object from fileOf's path, so
                         // the download goes to
                         // /storage/v1/object/authenticated/soak/<user>/seed.txt.
                         return httpRequest("GET", "/storage/v1/object/authenticated" + path.substr(18),
                                            tokens[std::size_t(user)]);
                     }, {}});

    // Subscribers: users 1..n, each on the notes of its own room.
    std::vector<Subscriber> subscribers(static_cast<std::size_t>(subscriberCount));
    const QByteArray wsKey = QByteArray::fromStdString(anonKey);
    for (int i = 0; i < subscriberCount; ++i) {
        Subscriber &s = subscribers[std::size_t(i)];
        const int user = i + 1;
        s.room = roomOf(user);
        s.socket = std::make_unique<QWebSocket>();
        QWebSocket *raw = s.socket.get();
        // The handler keeps a reference into subscribers, so the vector must not grow or move
        // after this loop. Each change event counts under its body, records when that body first
        // arrived, and counts as foreign if it comes from another room. Any reply on a topic other
        // than phoenix sets joined from its status.
        QObject::connect(raw, &QWebSocket::textMessageReceived, [&s](const QString &text) {
            const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
            const QString event = frame.value(QStringLiteral("event")).toString();
            const QJsonObject payload = frame.value(QStringLiteral("payload")).toObject();
            if (event == QLatin1String("postgres_changes")) {
                const QJsonObject record = payload.value(QStringLiteral("data")).toObject().value(QStringLiteral("record")).toObject();
                if (record.value(QStringLiteral("room")).toInt() != s.room) {
                    ++s.foreign;
                }
                const QString body = record.value(QStringLiteral("body")).toString();
                if (++s.received[body] == 1) {
                    s.firstAt.insert(body, nowNs());
                }
            } else if (event == QLatin1String("phx_reply") && frame.value(QStringLiteral("topic")).toString() != QLatin1String("phoenix")) {
                s.joined = payload.value(QStringLiteral("status")).toString() == QLatin1String("ok");
            }
        });
        const QByteArray token = QByteArray::fromStdString(tokens[std::size_t(user)]);
        const int room = s.room;
        // The join is sent once the socket connects, filtered to the user's room and carrying the
        // user's token.
        QObject::connect(raw, &QWebSocket::connected, [raw, token, room] {
            raw->sendTextMessage(lumivra::bench::joinFrame(QStringLiteral("notes"), QStringLiteral("soak_notes"),
                                                           QStringLiteral("*"), QStringLiteral("room=eq.%1").arg(room), token));
        });
        // The anon key goes in the query string as apikey.
        raw->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/realtime/v1/websocket?apikey=%2&vsn=1.0.0")
                           .arg(port)
                           .arg(QString::fromUtf8(wsKey))));
    }
    const auto allJoined = [&] {
        return std::all_of(subscribers.begin(), subscribers.end(), [](const Subscriber &s) { return s.joined; });
    };
    // Waits up to 30 s, and a single subscriber still not joined stops the soak.
    waitUntil(allJoined, 30000, 20);
    if (!allJoined()) {
        std::fprintf(stderr, "soak: not every subscriber joined\n");
        cleanUp();
        return 1;
    }
    int heartbeatRef = 1;
    QTimer heartbeat;
    // Every 20 s, each socket sends a heartbeat with a new ref, starting at 2.
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        ++heartbeatRef;
        for (Subscriber &s : subscribers) {
            s.socket->sendTextMessage(lumivra::bench::heartbeatFrame(heartbeatRef));
        }
    });
    heartbeat.start(20000);

    // Samples every 10 s from the end of the warm-up: server memory and database connections.
    PGconn *monitor = PQconnectdb(url.constData());
    const qint64 serverPid = server.processId();
    std::vector<double> rss;
    std::vector<int> connections;
    // Each sample records the server's resident memory in MB and its database session count.
    const auto sample = [&] {
        rss.push_back(lumivra::residentMegabytes(QString::number(serverPid)));
        connections.push_back(databaseConnections(monitor));
    };
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, sample);
    // The first sample comes at the end of the warm-up, then one every 10 s, and a last one after
    // the load. So rss[6] is about 60 s in, and rss.back() minus rss.front() is the growth.
    QTimer::singleShot(int(kWarmUpSeconds * 1000), &app, [&] {
        sample();
        sampler.start(10000);
    });

    std::printf("soak: %.0f requests/s for %.0f s (after %.0f s warm-up), %d users, %d subscribers, server pid %lld\n",
                rate, seconds, kWarmUpSeconds, users, subscriberCount, serverPid);
    std::fflush(stdout);
    // Each kind runs on its own thread and decrements running when done, including after a caught
    // exception.
    std::atomic<int> running{int(kinds.size())};
    std::vector<std::thread> threads;
    for (Kind &kind : kinds) {
        threads.emplace_back([&, k = &kind] {
            const double kindRate = rate * k->share;
            // Each kind gets about one connection per 10 req/s and at least 2. At 500 req/s, reads
            // get ceil(203 / 10) = 21 connections, and sign-ins get ceil(0.2) = 1, raised to 2.
            const int pool = std::max(2, int(std::ceil(kindRate / 10)));
            try {
                k->result = lumivra::bench::runHttpLoad(port, pool, kWarmUpSeconds, seconds, k->request, k->expected, kindRate);
            } catch (const std::exception &error) {
                k->result.failures = 1;
                k->result.firstFailure = error.what();
            }
            --running;
        });
    }
    // Waits for all kinds with 300 s of slack beyond the warm-up and measured time, and only then
    // joins.
    waitUntil([&] { return running == 0; }, int((kWarmUpSeconds + seconds + 300) * 1000), 100);
    for (std::thread &thread : threads) {
        thread.join();
    }
    sampler.stop();
    sample();

    // Realtime: every write's event at every subscriber of its room, once.
    std::vector<Write> sent;
    {
        // The load threads are joined by now, so this copy is the final list.
        const std::lock_guard lock(writes.mutex);
        sent = writes.sent;
    }
    long missing = 0;
    long missingUpdates = 0;
    long duplicates = 0;
    long foreign = 0;
    // For each subscriber and each write in its room, 0 deliveries counts as missing and n above 1
    // adds n - 1 duplicates. Missing bodies that start with u are also counted as missing updates.
    const auto countDelivery = [&] {
        missing = missingUpdates = duplicates = foreign = 0;
        for (const Subscriber &s : subscribers) {
            foreign += s.foreign;
            for (const Write &write : sent) {
                if (write.room == s.room) {
                    const int times = s.received.value(write.body);
                    missing += times == 0;
                    missingUpdates += times == 0 && write.body.startsWith(QLatin1Char('u'));
                    duplicates += std::max(0, times - 1);
                }
            }
        }
    };
    // Late events: wait until nothing is missing or 15 s have passed.
    waitUntil([&] {
        // Recounted on each check, and the wait ends once nothing is missing or after 15 s.
        countDelivery();
        return missing == 0;
    }, 15000, 500);
    // Counts once more, so the report holds even when the wait ran out.
    countDelivery();
    long expectedDeliveries = 0;
    std::vector<double> deliveryMs;
    // Delivery time is the first arrival minus sentNs at each subscriber of the write's room. For
    // example, sent at 1000000 ns and first seen at 4200000 ns gives 3.2 ms. Deliveries that never
    // arrived add to expectedDeliveries but not to the latencies.
    for (const Write &write : sent) {
        for (const Subscriber &s : subscribers) {
            if (s.room == write.room) {
                ++expectedDeliveries;
                if (s.firstAt.contains(write.body)) {
                    deliveryMs.push_back(double(s.firstAt.value(write.body) - write.sentNs) / 1e6);
                }
            }
        }
    }
    std::sort(deliveryMs.begin(), deliveryMs.end());

    std::printf("\n  %-28s %9s %10s %9s %9s %9s\n", "kind", "requests", "unexpected", "p50 ms", "p99 ms", "max ms");
    std::vector<double> all;
    std::uint64_t requests = 0;
    std::uint64_t failures = 0;
    for (Kind &kind : kinds) {
        // Sorted in place, so quantile and back() give the percentiles and the maximum.
        std::vector<double> &latencies = kind.result.latenciesMs;
        std::sort(latencies.begin(), latencies.end());
        if (&kind != &kinds.front()) { // sign-ins wait for bcrypt by design: their own row, outside the goal
            all.insert(all.end(), latencies.begin(), latencies.end());
        }
        requests += kind.result.requests;
        failures += kind.result.failures;
        std::printf("  %-28s %9llu %10llu %9.2f %9.2f %9.2f\n", kind.name, static_cast<unsigned long long>(kind.result.requests),
                    static_cast<unsigned long long>(kind.result.failures), quantile(latencies, 0.5), quantile(latencies, 0.99),
                    latencies.empty() ? 0.0 : latencies.back());
        // The first unexpected answer is cut to 300 bytes, with line breaks shown as |.
        if (kind.result.failures > 0) {
            std::printf("    first unexpected: %s\n", QByteArray::fromStdString(kind.result.firstFailure).left(300).replace("\r\n", " | ").constData());
        }
    }
    std::sort(all.begin(), all.end());
    const double p99 = quantile(all, 0.99);
    std::printf("  %-28s %9llu %10llu %9.2f %9.2f %9.2f\n", "all but sign-ins", static_cast<unsigned long long>(all.size()),
                static_cast<unsigned long long>(failures), quantile(all, 0.5), p99, all.empty() ? 0.0 : all.back());

    std::printf("  requests in all: %llu, %llu unexpected\n", static_cast<unsigned long long>(requests),
                static_cast<unsigned long long>(failures));
    // rss always holds at least the final sample, so front and back exist.
    const double growth = rss.back() - rss.front();
    std::printf("\n  server RSS: %.1f MiB at start, %.1f MiB after 60 s, %.1f MiB at the end, %.1f MiB at most\n", rss.front(),
                rss[std::min<std::size_t>(6, rss.size() - 1)], rss.back(), *std::max_element(rss.begin(), rss.end()));
    // Splits the samples in halves, with the first half never empty. For example, 17 18 18 17
    // gives half 2 with maxima 18 and 18. With one sample, both halves are that sample.
    const std::size_t half = connections.size() / 2;
    const int firstHalfMax = *std::max_element(connections.begin(), connections.begin() + std::max<std::size_t>(1, half));
    const int secondHalfMax = *std::max_element(connections.begin() + half, connections.end());
    std::printf("  database connections every 10 s:");
    for (int c : connections) {
        std::printf(" %d", c);
    }
    std::printf("\n  realtime: %zu writes, %ld deliveries due, %ld missing (%ld of them updates), %ld duplicate, %ld outside "
                "the subscriber's room\n  realtime delivery after the write was sent: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                sent.size(), expectedDeliveries, missing, missingUpdates, duplicates, foreign, quantile(deliveryMs, 0.5),
                quantile(deliveryMs, 0.99), deliveryMs.empty() ? 0.0 : deliveryMs.back());

    QFile log(serverLog);
    QList<QByteArray> logLines;
    if (log.open(QIODevice::ReadOnly)) {
        // Blank lines are dropped before counting, and the first ten are shown cut to 200 bytes.
        logLines = log.readAll().trimmed().split('\n');
        logLines.removeAll(QByteArray());
    }
    std::printf("  server log: %lld lines\n", static_cast<long long>(logLines.size()));
    for (qsizetype i = 0; i < std::min<qsizetype>(10, logLines.size()); ++i) {
        std::printf("    %s\n", logLines[i].left(200).constData());
    }

    // Steady needs a positive first count and no second-half peak above the first half's.
    const bool connectionsSteady = connections.front() > 0 && secondHalfMax <= firstHalfMax;
    const bool met[] = {failures == 0, p99 <= kGoalP99Ms, growth <= kGoalGrowthMb, connectionsSteady,
                        missing == 0 && duplicates == 0 && foreign == 0};
    const char *names[] = {"no unexpected status", "p99 <= 50 ms (all but sign-ins)", "RSS growth <= 20 MiB",
                           "connections steady (2nd half max <= 1st half max)", "each event once to each subscriber"};
    std::printf("\n");
    for (std::size_t i = 0; i < std::size(met); ++i) {
        std::printf("  goal %-52s %s\n", names[i], met[i] ? "MET" : "NOT MET");
    }
    // Exits 0 only when all five goals are met.
    exitCode = std::all_of(std::begin(met), std::end(met), [](bool ok) { return ok; }) ? 0 : 1;
    PQfinish(monitor);
    // Closes the sockets before the teardown kills the server.
    subscribers.clear();
    cleanUp();
    return exitCode;
}
