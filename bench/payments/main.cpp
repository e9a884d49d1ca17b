// Webhook handling of the payment service's events, end to end: a signed
// event is posted to /payments/v1/webhook, its signature checked and the
// event applied in PostgreSQL (a subscription with its entitlement, then the
// paid invoice with the agent's and the lead agent's commission rows).
// Events alternate checkout completion and paid invoice, each subscription
// new. Runs a closed loop (the most it can do) and an open loop at a fixed
// rate (the latency at that load), and prints events/s, p50 and p99.
//
//   webhook_bench [--seconds 8] [--clients 8] [--rate 300] [--url postgresql://superuser@host:port/postgres]
//   (default URL: $LUMIVRA_TEST_DATABASE_URL)

#include "BenchDatabase.h"
#include "HttpLoad.h"

#include "app/EventDispatcher.h"
#include "app/ServerWorkers.h"
#include "payments/SandboxPaymentProvider.h"
#include "payments/WebhookSignature.h"

#include "CoroSync.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

using namespace lumivra;

namespace {

// The server's JWT secret. main derives the webhook signing secret for the events from it, so the
// server and the events start from the same key.
const QByteArray kSecret = "bench-secret-bench-secret-bench-secret-0123";
// Checkout k belongs to payer k % 100, both in the seed SQL and in the customer id of the checkout
// event.
constexpr int kPayers = 100;
// The number of seeded checkouts. Event n uses checkout n / 2, so only event numbers below 2 ×
// 60000 = 120000 name a checkout that exists.
constexpr int kCheckouts = 60000;

using bench::runSql;
using bench::withDatabase;

// Puts n into the last 12 decimal digits of the UUID that the seed SQL gives checkout n, so 42
// ends in 000000000042. Both formats must stay in step, or events name checkouts that are not
// there.
QString checkoutId(std::uint64_t n)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// Event `n`: even numbers complete checkout n/2, odd ones pay its first invoice.
std::string eventRequest(std::uint64_t n, const QByteArray &secret)
{
    // Events 6 and 7 both get k = 3: event 6 completes checkout 3 for customer cus_bench_3, and
    // event 7 pays subscription sub_bench_3.
    const std::uint64_t k = n / 2;
    const QString checkout = checkoutId(k);
    const QString subscription = QStringLiteral("sub_bench_%1").arg(k);
    // One timestamp serves as the event's created time, the signature time and the base of the
    // invoice period's end, 31 × 86400 seconds later.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Both kinds of event carry the checkout id in metadata (the invoice carries it under
    // subscription_details), which ties each event to its seeded checkout row.
    const QJsonObject metadata{{QStringLiteral("checkout_id"), checkout}};
    QJsonObject object;
    QString type;
    if (n % 2 == 0) {
        type = QStringLiteral("checkout.session.completed");
        object = {{QStringLiteral("id"), QStringLiteral("cs_bench_%1").arg(k)},
                  {QStringLiteral("object"), QStringLiteral("checkout.session")},
                  {QStringLiteral("customer"), QStringLiteral("cus_bench_%1").arg(k % kPayers)},
                  {QStringLiteral("subscription"), subscription},
                  {QStringLiteral("payment_status"), QStringLiteral("paid")},
                  {QStringLiteral("metadata"), metadata}};
    } else {
        type = QStringLiteral("invoice.paid");
        object = {{QStringLiteral("id"), QStringLiteral("in_bench_%1").arg(k)},
                  {QStringLiteral("object"), QStringLiteral("invoice")},
                  {QStringLiteral("subscription"), subscription},
                  {QStringLiteral("amount_paid"), 600},
                  {QStringLiteral("lines"),
                   QJsonObject{{QStringLiteral("data"),
                                QJsonArray{QJsonObject{{QStringLiteral("period"),
                                                        QJsonObject{{QStringLiteral("end"), now + 31 * 86400}}}}}}}},
                  {QStringLiteral("subscription_details"), QJsonObject{{QStringLiteral("metadata"), metadata}}}};
    }
    // The id contains n, so every event handed out in the process has its own id, across both
    // runs.
    const QJsonObject event{{QStringLiteral("id"), QStringLiteral("evt_bench_%1").arg(n)},
                            {QStringLiteral("type"), type},
                            {QStringLiteral("created"), now},
                            {QStringLiteral("data"), QJsonObject{{QStringLiteral("object"), object}}}};
    // These compact bytes are exactly what is signed and sent, and the Content-Length below is
    // taken from the same bytes.
    const QByteArray body = QJsonDocument(event).toJson(QJsonDocument::Compact);
    const QByteArray signature = payments::signatureHeader(body, secret, now);
    // A complete HTTP/1.1 request, carrying the signature header, that can be written to a socket
    // as it stands.
    const QByteArray request = "POST /payments/v1/webhook HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                               "Stripe-Signature: " + signature + "\r\nContent-Length: " + QByteArray::number(body.size())
                               + "\r\n\r\n" + body;
    return request.toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    preferQtEventDispatcher();
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Measured seconds per run."), QStringLiteral("s"),
                      QStringLiteral("8")});
    parser.addOption({QStringLiteral("clients"), QStringLiteral("Connections of the closed loop."), QStringLiteral("n"),
                      QStringLiteral("8")});
    parser.addOption({QStringLiteral("rate"), QStringLiteral("Events per second of the open loop."), QStringLiteral("n"),
                      QStringLiteral("300")});
    parser.addOption({QStringLiteral("workers"), QStringLiteral("Request threads of the server."), QStringLiteral("n"),
                      QStringLiteral("1")});
    parser.addOption({QStringLiteral("url"), QStringLiteral("Superuser URL of a running cluster."), QStringLiteral("url")});
    parser.process(app);
    const int seconds = parser.value(QStringLiteral("seconds")).toInt();
    const int clients = parser.value(QStringLiteral("clients")).toInt();
    const double rate = parser.value(QStringLiteral("rate")).toDouble();
    // An explicit --url wins; the environment variable is only the fallback.
    QByteArray adminUrl = parser.value(QStringLiteral("url")).toUtf8();
    if (adminUrl.isEmpty()) {
        adminUrl = qgetenv("LUMIVRA_TEST_DATABASE_URL");
    }
    if (adminUrl.isEmpty()) {
        std::fprintf(stderr, "webhook_bench: give --url or set LUMIVRA_TEST_DATABASE_URL\n");
        return 2;
    }
    // Every run starts from an empty database under this fixed name. It is dropped with force even
    // while connections remain, and dropped again at the end.
    runSql(adminUrl, "drop database if exists lumivra_webhook_bench with (force)");
    runSql(adminUrl, "create database lumivra_webhook_bench");
    const QByteArray url = withDatabase(adminUrl, QStringLiteral("lumivra_webhook_bench"));

    int exitCode = 0;
    {
        config::ServerConfig config;
        config.databaseUrl = url;
        // Port 0 leaves the port to be chosen at start; the port in use is read back from
        // server.primary() after seeding.
        config.listenPort = 0;
        config.jwtSecret = kSecret;
        config.workers = parser.value(QStringLiteral("workers")).toInt();
        ServerWorkers server(config);
        // Waits for start() to complete before seeding and before any load connects.
        runSync(server.start());
        // Payers referred by an agent who has a lead agent, and open checkouts.
        const bool seeded = runSql(url, QStringLiteral(R"SQL(
insert into auth.users (id, email, encrypted_password)
  select ('00000000-0000-4000-9000-' || lpad(i::text, 12, '0'))::uuid, 'bench' || i || '@example.test', 'x'
  from generate_series(0, %1 + 1) i;
insert into public.profiles (id, role, display_name, email, is_agent)
  values (('00000000-0000-4000-9000-' || lpad((%1)::text, 12, '0'))::uuid, 'agent', 'Lead', 'lead@example.test', true),
         (('00000000-0000-4000-9000-' || lpad((%1 + 1)::text, 12, '0'))::uuid, 'agent', 'Agent', 'agent@example.test', true);
insert into public.agents (id) values (('00000000-0000-4000-9000-' || lpad((%1)::text, 12, '0'))::uuid);
insert into public.agents (id, lead_agent_id)
  values (('00000000-0000-4000-9000-' || lpad((%1 + 1)::text, 12, '0'))::uuid,
          ('00000000-0000-4000-9000-' || lpad((%1)::text, 12, '0'))::uuid);
insert into public.profiles (id, role, display_name, email, agent_id)
  select ('00000000-0000-4000-9000-' || lpad(i::text, 12, '0'))::uuid, 'student', 'Student ' || i,
         'bench' || i || '@example.test', ('00000000-0000-4000-9000-' || lpad((%1 + 1)::text, 12, '0'))::uuid
  from generate_series(0, %1 - 1) i;
insert into public.payment_checkouts (id, payer_id, kind, tier, billing_interval, unit_amount_cents, product, description)
  select ('00000000-0000-4000-8000-' || lpad(k::text, 12, '0'))::uuid,
         ('00000000-0000-4000-9000-' || lpad((k % %1)::text, 12, '0'))::uuid,
         'own', 'gold', 'month', 600, 'Lumivra Gold plan', 'For a student'
  from generate_series(0, %2 - 1) k;
analyze;
)SQL").arg(kPayers).arg(kCheckouts).toUtf8());
        // The seed creates users 0 to 101: 0 to 99 are students referred by agent 101, whose lead
        // agent is 100. It also creates checkouts 0 to 59999 at 600 cents, matching the 600 each
        // invoice event pays, and ends with analyze. If seeding fails, main returns 1 before any
        // run.
        if (!seeded) {
            return 1;
        }
        // The events are signed with the webhook secret derived from the same key the server was
        // configured with.
        const QByteArray secret = payments::sandboxWebhookSecret(kSecret);
        const int port = server.primary().port();
        // Counts the events handed out over both runs. It is atomic, so each call gets a distinct
        // number even if requests are built on several threads. It is never reset, so the open
        // loop goes on with new subscriptions and checkouts.
        std::atomic<std::uint64_t> next{0};
        const auto request = [&](int, std::uint64_t) { return eventRequest(next++, secret); };

        std::printf("webhook_bench: %d s per run, %d request thread(s)\n", seconds, config.workers);
        // A rate of 0 selects the closed loop, which runs first. The open loop then runs at --rate
        // with at least 16 connections.
        for (const double runRate : {0.0, rate}) {
            bench::LoadResult result;
            // The load runs on its own thread while the main thread runs the Qt event loop. When
            // the load ends or throws, the thread queues quit(), so exec() returns and join() does
            // not block.
            std::thread worker([&] {
                try {
                    result = bench::runHttpLoad(port, runRate == 0 ? clients : std::max(clients, 16), 1.0, seconds,
                                                request, 200, runRate);
                } catch (const std::exception &error) {
                    // A thrown error is reported as a single failure, with its message shown as
                    // the first failure.
                    result.firstFailure = error.what();
                    result.failures = 1;
                }
                QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); },
                                          Qt::QueuedConnection);
            });
            QCoreApplication::exec();
            worker.join();
            // For example, 2400 requests over 8 s give 300 events/s. A zero duration prints 0
            // instead of dividing by it.
            const double perSecond = result.seconds > 0 ? double(result.requests) / result.seconds : 0;
            std::printf("%-22s %8.0f events/s  p50 %6.2f ms  p99 %6.2f ms  max %7.2f ms  failures %llu%s%s\n",
                        runRate == 0 ? "closed loop" : qPrintable(QStringLiteral("open loop at %1/s").arg(runRate)),
                        perSecond, bench::percentile(result.latenciesMs, 0.5), bench::percentile(result.latenciesMs, 0.99),
                        bench::percentile(result.latenciesMs, 1.0), static_cast<unsigned long long>(result.failures),
                        result.firstFailure.empty() ? "" : "  first: ", result.firstFailure.c_str());
            // The exit status is 1 if any request failed, or if the counter reached 120000, the
            // point at which events start naming checkouts that were never seeded.
            if (result.failures > 0 || next >= std::uint64_t(2 * kCheckouts)) {
                exitCode = 1;
            }
        }
        // Counts what was stored over both runs, returned as a single text cell of the form "N
        // events, M ledger rows".
        const QByteArray summary = "select (select count(*) from public.payment_events) || ' events, ' || "
                                   "(select count(*) from public.commission_ledger) || ' ledger rows'";
        PGconn *conn = PQconnectdb(url.constData());
        PGresult *counted = PQexec(conn, summary.constData());
        // Prints ? in place of the counts when the query does not return rows.
        std::printf("applied: %s\n", PQresultStatus(counted) == PGRES_TUPLES_OK ? PQgetvalue(counted, 0, 0) : "?");
        PQclear(counted);
        PQfinish(conn);
    }
    // Runs after the block has closed, so the server object is already destroyed when its database
    // is dropped.
    runSql(adminUrl, "drop database if exists lumivra_webhook_bench with (force)");
    return exitCode;
}
