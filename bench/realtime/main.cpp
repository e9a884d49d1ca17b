// Insert-to-delivery latency of the realtime feed: one conversation with 40
// subscribed members, 1,000 messages inserted one after another; each
// message's latency is measured from just before its INSERT is sent until a
// subscriber's socket receives the event. Prints p50/p99/max per delivery
// and for the last of the 40 deliveries of each message.
//
//   realtime_latency [postgres-superuser-url]   (default: $LUMIVRA_TEST_DATABASE_URL)

#include "BenchDatabase.h"
#include "EventWait.h"
#include "RealtimeFrames.h"
#include "ServerProcess.h"

#include "app/EventDispatcher.h"
#include "auth/Jwt.h"
#include "db/PgConnection.h"

#include "CoroSync.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWebSocket>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

using lumivra::bench::runSql;
using lumivra::bench::waitUntil;
using lumivra::bench::withDatabase;

// The subscriber and message counts can be changed through the environment. A value that is unset,
// not a number, or not above zero keeps 40 and 1000.
const int kSubscribers = qEnvironmentVariableIntValue("LUMIVRA_BENCH_SUBSCRIBERS") > 0 ? qEnvironmentVariableIntValue("LUMIVRA_BENCH_SUBSCRIBERS") : 40;
const int kMessages = qEnvironmentVariableIntValue("LUMIVRA_BENCH_MESSAGES") > 0 ? qEnvironmentVariableIntValue("LUMIVRA_BENCH_MESSAGES") : 1000;
// These messages are sent before the measured ones and left out of every latency figure, though
// they still count toward missing deliveries and server CPU.
constexpr int kWarmUp = 20;
const QByteArray kSecret = "bench-secret-bench-secret-bench-secret-0123";

// CPU time (user + system) a process has used so far, in milliseconds; -1 when unknown.
double cpuMilliseconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray text = stat.readAll();
    // The command name in parentheses may contain spaces, so the fields are split after its last
    // ')'. The list then starts at the process state, which puts user and system CPU ticks at
    // indexes 11 and 12.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) {
        return -1;
    }
    const double ticks = double(fields[11].toLongLong() + fields[12].toLongLong());
    // Converts ticks with the system's clock-tick rate; for example, 250 ticks at 100 per second
    // give 2500 ms.
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

} // namespace

int main(int argc, char **argv)
{
    lumivra::preferQtEventDispatcher();
    QCoreApplication app(argc, argv);
    const QByteArray admin = argc > 1 ? QByteArray(argv[1]) : qgetenv("LUMIVRA_TEST_DATABASE_URL");
    if (admin.isEmpty()) {
        std::fprintf(stderr, "usage: realtime_latency postgresql://superuser@host:port/postgres\n");
        return 2;
    }
    // The process id in the name keeps concurrent runs on the same cluster apart.
    const QString name = QStringLiteral("lumivra_bench_%1").arg(QCoreApplication::applicationPid());
    if (!runSql(admin, "create database " + name.toUtf8())) {
        return 1;
    }
    const QByteArray url = withDatabase(admin, name);
    // The server's data directory, removed when it goes out of scope at the end of main.
    QTemporaryDir dataDir;

    // The server runs as its own process, as in production.
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Returns 0 when the server did not start; the whole measurement is then skipped and status
    // stays 1.
    const quint16 port = lumivra::bench::startServer(server, QStringLiteral(LUMIVRA_SERVER_BINARY), url, dataDir.path(), kSecret);
    int status = 1;
    if (port != 0) {
        // All subscribers share one room; each gets a random member id with a membership row in
        // that room.
        const QString room = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QStringList members;
        QStringList rows;
        for (int i = 0; i < kSubscribers; ++i) {
            members << QUuid::createUuid().toString(QUuid::WithoutBraces);
            rows << QStringLiteral("('%1', '%2')").arg(room, members.last());
        }
        // Row-level security lets each authenticated member read their own membership rows and the
        // messages of rooms they belong to. Every subscriber is therefore meant to receive every
        // message of the room.
        runSql(url, QStringLiteral(R"sql(
            create table public.bench_members (room uuid not null, member uuid not null, primary key (room, member));
            create table public.bench_messages (id uuid primary key default gen_random_uuid(), room uuid not null,
              sender uuid, body text not null, created_at timestamptz not null default now());
            alter table public.bench_members enable row level security;
            alter table public.bench_messages enable row level security;
            grant select on public.bench_members, public.bench_messages to authenticated;
            create policy own on public.bench_members for select using (member = auth.uid());
            create policy members_read on public.bench_messages for select using (exists (
              select 1 from public.bench_members m where m.room = bench_messages.room and m.member = auth.uid()));
            insert into public.bench_members (room, member) values %1;
            select realtime.publish_table('public.bench_messages');
        )sql").arg(rows.join(QLatin1Char(','))).toUtf8());

        QElapsedTimer clock;
        clock.start();
        // One list of arrival times per message, indexed by the message number that each insert
        // writes into the body. The warm-up messages fill the first kWarmUp slots.
        std::vector<std::vector<qint64>> received(kMessages + kWarmUp, std::vector<qint64>());
        std::vector<std::unique_ptr<QWebSocket>> sockets;
        int joined = 0;
        const QByteArray apiKey = lumivra::auth::Jwt::anonKey(kSecret);
        for (int i = 0; i < kSubscribers; ++i) {
            auto socket = std::make_unique<QWebSocket>();
            QWebSocket *raw = socket.get();
            // The handler captures received, joined and clock by reference. All three outlive the
            // sockets, which are destroyed first at sockets.clear().
            QObject::connect(raw, &QWebSocket::textMessageReceived, [&](const QString &text) {
                // The arrival time is read before any parsing, so parsing is not counted in the
                // latency.
                const qint64 at = clock.nsecsElapsed();
                // Events are located by their body text; only other frames are parsed.
                static const QString kBody = QStringLiteral("\"body\"");
                if (text.startsWith(QLatin1String("{\"event\":\"postgres_changes\""))) {
                    // Walks from "record": to its "body" key, then to the quote that opens the
                    // value, and reads up to the closing quote; ..."body":"17"... yields 17. An
                    // index outside the vector is ignored.
                    const qsizetype from = text.indexOf(QLatin1Char('"'), text.indexOf(kBody, text.indexOf(QLatin1String("\"record\":"))) + kBody.size()) + 1;
                    const int index = text.mid(from, text.indexOf(QLatin1Char('"'), from) - from).toInt();
                    if (index >= 0 && index < int(received.size())) {
                        received[index].push_back(at);
                    }
                    return;
                }
                // Every other frame is parsed as JSON. An ok phx_reply counts one joined
                // subscription, and a change event that missed the fast-path prefix is still
                // recorded by its body.
                const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
                const QString event = frame.value(QStringLiteral("event")).toString();
                if (event == QLatin1String("phx_reply")) {
                    joined += frame.value(QStringLiteral("payload")).toObject().value(QStringLiteral("status")).toString()
                              == QLatin1String("ok");
                } else if (event == QLatin1String("postgres_changes")) {
                    const int index = frame.value(QStringLiteral("payload")).toObject().value(QStringLiteral("data"))
                                          .toObject().value(QStringLiteral("record")).toObject()
                                          .value(QStringLiteral("body")).toString().toInt();
                    if (index >= 0 && index < int(received.size())) {
                        received[index].push_back(at);
                    }
                }
            });
            // A token of the authenticated role for this member, valid for an hour and signed with
            // the same key the server was started with.
            const QByteArray token = lumivra::auth::Jwt::sign(
                QJsonObject{{QStringLiteral("role"), QStringLiteral("authenticated")},
                            {QStringLiteral("aud"), QStringLiteral("authenticated")},
                            {QStringLiteral("sub"), members[i]},
                            {QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + 3600}},
                kSecret);
            // The join is sent only after the socket connects. It subscribes to INSERTs on
            // bench_messages, filtered to this room.
            QObject::connect(raw, &QWebSocket::connected, [raw, token, room] {
                raw->sendTextMessage(lumivra::bench::joinFrame(QStringLiteral("conversation"), QStringLiteral("bench_messages"),
                                                               QStringLiteral("INSERT"), QStringLiteral("room=eq.") + room, token));
            });
            raw->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/realtime/v1/websocket?apikey=%2&vsn=1.0.0")
                               .arg(port)
                               .arg(QString::fromUtf8(apiKey))));
            sockets.push_back(std::move(socket));
        }
        // Waits up to 30 s for every join to be acknowledged. If any is missing, nothing is
        // measured and the run exits with 1.
        waitUntil([&] { return joined == kSubscribers; }, 30000);
        if (joined != kSubscribers) {
            std::fprintf(stderr, "only %d of %d subscribers joined\n", joined, kSubscribers);
        } else {
            // All inserts go through this one connection, one after another.
            auto inserter = lumivra::runSync(lumivra::db::PgConnection::open(url));
            std::vector<qint64> sentAt(received.size());
            const double cpuBefore = cpuMilliseconds(server.processId());
            int lost = 0;
            for (int i = 0; i < int(received.size()); ++i) {
                // Taken just before the insert is sent, so each latency includes the insert
                // itself.
                sentAt[i] = clock.nsecsElapsed();
                lumivra::runSync(inserter->exec(
                    QByteArrayLiteral("insert into public.bench_messages (room, sender, body) values ($1, $2, $3)"),
                    lumivra::db::params(room, members[i % kSubscribers], QByteArray::number(i))));
                // Waits for every subscriber's copy of this message, or 2 s, whichever comes
                // first, before the next insert. Copies still missing then count as lost; 38 of 40
                // adds 2.
                waitUntil([&] { return int(received[i].size()) >= kSubscribers; }, 2000);
                lost += kSubscribers - int(received[i].size());
                if (qEnvironmentVariableIsSet("LUMIVRA_BENCH_TRACE")) {
                    std::fprintf(stderr, "message %d: %zu deliveries after %.2f ms\n", i, received[i].size(),
                                 double(clock.nsecsElapsed() - sentAt[i]) / 1e6);
                }
            }
            // Server CPU over the whole insert loop, warm-up included. It is divided below by all
            // messages sent, warm-up included.
            const double serverCpu = cpuMilliseconds(server.processId()) - cpuBefore;
            std::vector<double> deliveries;
            std::vector<double> lastOfMessage;
            // Only messages after the warm-up enter the statistics. `last` is the slowest
            // subscriber's delivery of a message, and messages that nobody received are left out
            // of that list.
            for (int i = kWarmUp; i < int(received.size()); ++i) {
                qint64 last = 0;
                for (qint64 at : received[i]) {
                    deliveries.push_back(double(at - sentAt[i]) / 1e6);
                    last = std::max(last, at - sentAt[i]);
                }
                if (!received[i].empty()) {
                    lastOfMessage.push_back(double(last) / 1e6);
                }
            }
            std::printf("realtime insert->delivery, %d subscribers on one conversation, %d messages (after %d warm-up)\n",
                        kSubscribers, kMessages, kWarmUp);
            std::printf("  per delivery (%zu): p50 %.2f ms  p99 %.2f ms  max %.2f ms\n", deliveries.size(),
                        percentile(deliveries, 0.50), percentile(deliveries, 0.99),
                        deliveries.empty() ? 0.0 : *std::max_element(deliveries.begin(), deliveries.end()));
            std::printf("  last of all subscribers per message: p50 %.2f ms  p99 %.2f ms\n", percentile(lastOfMessage, 0.50),
                        percentile(lastOfMessage, 0.99));
            std::printf("  server CPU per message (all %d deliveries): %.2f ms\n", kSubscribers,
                        serverCpu / double(received.size()));
            std::printf("  missing deliveries: %d\n", lost);
            // The exit status is 0 only when every delivery arrived, warm-up messages included.
            status = lost == 0 ? 0 : 1;
        }
        sockets.clear();
    } else {
        std::fprintf(stderr, "the server did not start\n");
    }
    // The server is stopped by kill, with up to 10 s for it to exit. Then its database is dropped
    // with force.
    server.kill();
    server.waitForFinished(10000);
    runSql(admin, "drop database if exists " + name.toUtf8() + " with (force)");
    return status;
}
