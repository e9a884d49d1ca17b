// "contract-pdf" end to end: a signed-in agent posts the agreement's details;
// the server checks them, writes the whole agreement as a PDF (fonts subset and
// embedded), stores it, records the signature and answers the signed link.
// One connection at a time (what a person waits for), then two at once; prints
// requests/s, p50, p95 and p99 and the size of a PDF.
//
//   contract_pdf_bench [--seconds 5] [--language en] [--url postgresql://superuser@host:port/postgres]
//   (default URL: $LUMIVRA_TEST_DATABASE_URL)

#include "BenchDatabase.h"
#include "HttpLoad.h"

#include "app/EventDispatcher.h"
#include "app/ServerWorkers.h"
#include "auth/Jwt.h"

#include "CoroSync.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

using namespace lumivra;

namespace {

// Signing key shared by the server's config and the tokens signRequest makes.
const QByteArray kSecret = "bench-secret-bench-secret-bench-secret-0123";
// Number of seeded accounts; signerId wraps its argument into this range.
constexpr int kSigners = 3000;
// Together with kSigners this caps a run at 3000 × 10 = 30000 requests before any account signs an
// eleventh time; main marks reaching that count as a failure.
constexpr int kSignaturesEach = 10; // under the hourly limit per signer

// n = 42 gives "00000000-0000-4000-9000-000000000042", the twelve-digit zero-padded form the
// seed's lpad produces.
QString signerId(std::uint64_t n)
{
    return QStringLiteral("00000000-0000-4000-9000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

std::string signRequest(std::uint64_t n, const QString &language)
{
    // Consecutive requests share a signer in groups of ten: n 0 to 9 use signer 0, n 10 to 19
    // signer 1; n 30000 wraps back to signer 0.
    const QString id = signerId((n / kSignaturesEach) % kSigners);
    // A fresh token per request, valid for an hour, signed on the load thread, so its cost is
    // spent outside the server's measured work.
    const QByteArray token = auth::Jwt::sign(
        QJsonObject{{QStringLiteral("sub"), id}, {QStringLiteral("role"), QStringLiteral("authenticated")},
                    {QStringLiteral("aud"), QStringLiteral("authenticated")},
                    {QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + 3600}},
        kSecret);
    // The name differs for each n and serves as both the legal name and the typed signature.
    const QString name = QStringLiteral("Agent Number %1").arg(n);
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("legalName"), name},
                                                      {QStringLiteral("email"), QStringLiteral("agent@example.test")},
                                                      {QStringLiteral("phone"), QStringLiteral("+27 82 555 0101")},
                                                      {QStringLiteral("address"), QStringLiteral("12 Long Street\nCape Town")},
                                                      {QStringLiteral("territory"), QStringLiteral("South Africa")},
                                                      {QStringLiteral("signatureText"), name},
                                                      {QStringLiteral("language"), language}})
                                .toJson(QJsonDocument::Compact);
    const QByteArray request = "POST /functions/v1/contract-pdf HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                               "Content-Type: application/json\r\nAuthorization: Bearer " + token
                               + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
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
                      QStringLiteral("5")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("Language of the agreement."), QStringLiteral("code"),
                      QStringLiteral("en")});
    parser.addOption({QStringLiteral("url"), QStringLiteral("Superuser URL of a running cluster."), QStringLiteral("url")});
    parser.process(app);
    // A value that is not a number becomes 0 and is not rejected.
    const int seconds = parser.value(QStringLiteral("seconds")).toInt();
    const QString language = parser.value(QStringLiteral("language"));
    QByteArray adminUrl = parser.value(QStringLiteral("url")).toUtf8();
    if (adminUrl.isEmpty()) {
        adminUrl = qgetenv("LUMIVRA_TEST_DATABASE_URL");
    }
    if (adminUrl.isEmpty()) {
        std::fprintf(stderr, "contract_pdf_bench: give --url or set LUMIVRA_TEST_DATABASE_URL\n");
        return 2;
    }
    // Clears a database left by an earlier run; "with (force)" ends sessions still attached.
    bench::runSql(adminUrl, "drop database if exists lumivra_contract_bench with (force)");
    bench::runSql(adminUrl, "create database lumivra_contract_bench");
    const QByteArray url = bench::withDatabase(adminUrl, QStringLiteral("lumivra_contract_bench"));

    int exitCode = 0;
    {
        // Declared before the server, so it outlives it and is removed only after the server is
        // gone.
        QTemporaryDir data;
        config::ServerConfig config;
        config.databaseUrl = url;
        config.listenPort = 0;
        config.jwtSecret = kSecret;
        config.dataDir = data.path();
        config.workers = 1;
        ServerWorkers server(config);
        runSync(server.start());
        // Accounts without profiles: new agents signing before their profile exists.
        if (!bench::runSql(url, QStringLiteral("insert into auth.users (id, email, encrypted_password)"
                                               " select ('00000000-0000-4000-9000-' || lpad(i::text, 12, '0'))::uuid,"
                                               " 'agent' || i || '@example.test', 'x' from generate_series(0, %1 - 1) i;"
                                               " analyze;")
                                    .arg(kSigners)
                                    .toUtf8())) {
            // generate_series(0, %1 - 1) inserts exactly kSigners users, ids 0 to 2999, the range
            // signerId can produce; no profiles are inserted.
            return 1;
        }
        const int port = server.primary().port();
        // One counter for every connection and both runs, so the two-connection run continues with
        // later signers instead of repeating the first run's.
        std::atomic<std::uint64_t> next{0};
        // Both arguments are ignored; each call takes the next n.
        const auto request = [&](int, std::uint64_t) { return signRequest(next++, language); };
        std::printf("contract_pdf_bench: %d s per run, language %s, 1 request thread\n", seconds, qPrintable(language));
        // First one connection, what a single person waits for, then two at once.
        for (const int connections : {1, 2}) {
            bench::LoadResult result;
            std::thread worker([&] {
                try {
                    // Any exception from the load is turned into one recorded failure, so quit
                    // below is still posted and exec returns.
                    result = bench::runHttpLoad(port, connections, 1.0, seconds, request, 200);
                } catch (const std::exception &error) {
                    result.firstFailure = error.what();
                    result.failures = 1;
                }
                QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); },
                                          Qt::QueuedConnection);
            });
            QCoreApplication::exec();
            worker.join();
            // Guarded so a run with no measured time prints 0 instead of dividing by zero.
            const double perSecond = result.seconds > 0 ? double(result.requests) / result.seconds : 0;
            // The 1.0 percentile is the largest latency, printed as max.
            std::printf("%d connection(s)   %6.1f signatures/s  p50 %6.2f ms  p95 %6.2f ms  p99 %6.2f ms  max %7.2f ms"
                        "  failures %llu%s%s\n",
                        connections, perSecond, bench::percentile(result.latenciesMs, 0.5),
                        bench::percentile(result.latenciesMs, 0.95), bench::percentile(result.latenciesMs, 0.99),
                        bench::percentile(result.latenciesMs, 1.0), static_cast<unsigned long long>(result.failures),
                        result.firstFailure.empty() ? "" : "  first: ", result.firstFailure.c_str());
            // Fails on any request failure, or once the counter reaches 30000, the point where
            // signRequest would begin reusing accounts beyond ten signatures each.
            if (result.failures > 0 || next >= std::uint64_t(kSigners) * kSignaturesEach) {
                exitCode = 1;
            }
        }
        // Counts the PDFs stored in the 'signed-contracts' bucket over both runs, with their
        // average size rounded to whole KiB.
        PGconn *conn = PQconnectdb(url.constData());
        PGresult *counted = PQexec(conn, "select count(*) || ' signatures, PDF ' || round(avg(size) / 1024) || ' KiB on"
                                         " average' from storage.objects where bucket_id = 'signed-contracts'");
        // Prints "?" when the query does not return rows.
        std::printf("stored: %s\n", PQresultStatus(counted) == PGRES_TUPLES_OK ? PQgetvalue(counted, 0, 0) : "?");
        PQclear(counted);
        PQfinish(conn);
    }
    // After the block, so the server has released its connections before the drop.
    bench::runSql(adminUrl, "drop database if exists lumivra_contract_bench with (force)");
    return exitCode;
}
