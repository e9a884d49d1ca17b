// A mailing to 10 000 recipients: how long "bulk-email" takes to answer (the
// recipients resolved and queued in PostgreSQL), then how fast one delivery
// worker writes the queue to the local outbox (one .eml and one outbox row per
// recipient, the queue rows claimed and marked as it goes).
//
//   bulk_email_bench [--recipients 10000] [--url postgresql://superuser@host:port/postgres]
//   (default URL: $LUMIVRA_TEST_DATABASE_URL)

#include "BenchDatabase.h"

#include "app/EventDispatcher.h"
#include "app/ServerWorkers.h"
#include "auth/Jwt.h"
#include "functions/bulkmail/BulkEmail.h"

#include "CoroSync.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

using namespace lumivra;

namespace {

// Signing key shared by the server's config and every token below; a token signed with any other
// key would not match the server's setting.
const QByteArray kSecret = "bench-secret-bench-secret-bench-secret-0123";
// Same id the seed gives row i = 0 (the prefix plus lpad('0', 12, '0')), the only profile seeded
// with role 'admin', so the mailing is sent as that administrator.
const QString kAdmin = QStringLiteral("00000000-0000-4000-9000-000000000000");

// One blocking HTTP/1.1 request to 127.0.0.1:port; the whole answer ("" on failure).
std::string postOnce(int port, const std::string &request)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    // The answer is read only when the connection opens and one send call writes the whole
    // request; a partial send or a refused connection leaves the answer empty.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::send(fd, request.data(), request.size(), 0) == ssize_t(request.size())) {
        char buffer[4096];
        // Reads until recv returns 0 (the peer closed, which the request's "Connection: close"
        // asks for) or fails, so the answer holds the status line, headers and body together.
        for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, std::size_t(got));
        }
    }
    ::close(fd);
    return answer;
}

} // namespace

int main(int argc, char **argv)
{
    preferQtEventDispatcher();
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("recipients"), QStringLiteral("Recipients of the mailing."), QStringLiteral("n"),
                      QStringLiteral("10000")});
    parser.addOption({QStringLiteral("url"), QStringLiteral("Superuser URL of a running cluster."), QStringLiteral("url")});
    parser.process(app);
    // A value that is not a number becomes 0 here, which the check below turns into exit code 2.
    const int recipients = parser.value(QStringLiteral("recipients")).toInt();
    QByteArray adminUrl = parser.value(QStringLiteral("url")).toUtf8();
    if (adminUrl.isEmpty()) {
        adminUrl = qgetenv("LUMIVRA_TEST_DATABASE_URL");
    }
    if (adminUrl.isEmpty() || recipients < 1) {
        std::fprintf(stderr, "bulk_email_bench: give --url or set LUMIVRA_TEST_DATABASE_URL\n");
        return 2;
    }
    // Removes a database left by an earlier run; "with (force)" ends any sessions still attached
    // so the drop can go through.
    bench::runSql(adminUrl, "drop database if exists lumivra_bulk_email_bench with (force)");
    bench::runSql(adminUrl, "create database lumivra_bulk_email_bench");
    // The URL the server and the seed use, aimed at the fresh database rather than the
    // administrative one.
    const QByteArray url = bench::withDatabase(adminUrl, QStringLiteral("lumivra_bulk_email_bench"));

    int exitCode = 0;
    {
        // Declared before the server, so the server is destroyed first and the outbox files are
        // counted before this directory is deleted at the end of the block.
        QTemporaryDir dataDir;
        config::ServerConfig config;
        config.databaseUrl = url;
        // Port 0 lets the system pick a free port; the chosen one is read back through
        // server.primary().port().
        config.listenPort = 0;
        config.jwtSecret = kSecret;
        config.dataDir = dataDir.path();
        config.workers = 1;
        config.bulkEmailPollMs = 0; // delivered below, timed on its own
        ServerWorkers server(config);
        // runSync blocks until the start has finished, so the seed below runs against a started
        // server.
        runSync(server.start());
        // An administrator and the students who get the mailing.
        const bool seeded = bench::runSql(url, QStringLiteral(R"SQL(
insert into auth.users (id, email, encrypted_password)
  select ('00000000-0000-4000-9000-' || lpad(i::text, 12, '0'))::uuid, 'reader' || i || '@example.test', 'x'
  from generate_series(0, %1) i;
insert into public.profiles (id, role, display_name, email)
  select ('00000000-0000-4000-9000-' || lpad(i::text, 12, '0'))::uuid, case when i = 0 then 'admin' else 'student' end,
         'Reader ' || i, 'reader' || i || '@example.test'
  from generate_series(0, %1) i;
analyze;
)SQL").arg(recipients).toUtf8());
        // generate_series(0, %1) includes both ends: for 10000 it inserts 10001 users, id 0 the
        // admin and ids 1 to 10000 students, so exactly `recipients` profiles match the student
        // segment.
        if (!seeded) {
            return 1;
        }
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The token is valid for one hour from now, which covers both the request and the delivery
        // run.
        const QByteArray token = auth::Jwt::sign(QJsonObject{{QStringLiteral("sub"), kAdmin},
                                                             {QStringLiteral("role"), QStringLiteral("authenticated")},
                                                             {QStringLiteral("aud"), QStringLiteral("authenticated")},
                                                             {QStringLiteral("iat"), now},
                                                             {QStringLiteral("exp"), now + 3600}},
                                                 kSecret);
        // The segment picks every student profile; the attachment is 20 × 1024 = 20480 bytes of
        // 'p', which base64 makes 27308 characters of JSON.
        const QByteArray body = QJsonDocument(QJsonObject{
            {QStringLiteral("subject"), QStringLiteral("Term dates")},
            {QStringLiteral("body"), QStringLiteral("School starts on Monday. Bring your reading book.")},
            {QStringLiteral("segment"), QJsonObject{{QStringLiteral("type"), QStringLiteral("platform")},
                                                    {QStringLiteral("role"), QStringLiteral("student")}}},
            {QStringLiteral("attachments"),
             QJsonArray{QJsonObject{{QStringLiteral("filename"), QStringLiteral("term.pdf")},
                                    {QStringLiteral("contentType"), QStringLiteral("application/pdf")},
                                    {QStringLiteral("contentBase64"),
                                     QString::fromLatin1(QByteArray(20 * 1024, 'p').toBase64())}}}}})
                                    .toJson(QJsonDocument::Compact);
        // Content-Length counts the compact JSON's bytes; "Connection: close" makes the server
        // hang up after answering, which is what ends postOnce's read loop.
        const std::string request = "POST /functions/v1/bulk-email HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                    "Content-Type: application/json\r\nAuthorization: Bearer " + token.toStdString()
                                    + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n"
                                    + body.toStdString();
        const int port = server.primary().port();
        std::string answer;
        double queueSeconds = 0;
        // The blocking call runs on its own thread because the server answers on this thread's
        // event loop, entered at exec below; calling postOnce here would wait on itself.
        std::thread caller([&] {
            QElapsedTimer clock;
            clock.start();
            answer = postOnce(port, request);
            queueSeconds = double(clock.nsecsElapsed()) / 1e9;
            // Queued to the application's thread, so exec returns only after the answer has been
            // stored.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); },
                                      Qt::QueuedConnection);
        });
        QCoreApplication::exec();
        // Joined after exec returns, so answer and queueSeconds are fully written before they are
        // read.
        caller.join();
        // The check is a substring search over the whole response, headers included, for
        // {"sent":N} with N the requested recipient count.
        const std::string expected = "{\"sent\":" + std::to_string(recipients) + "}";
        std::printf("bulk_email_bench: %d recipients, one 20 KB attachment\n", recipients);
        std::printf("queued       %8.3f s   answer %s\n", queueSeconds,
                    answer.find(expected) != std::string::npos ? expected.c_str() : answer.c_str());
        if (answer.find(expected) == std::string::npos) {
            exitCode = 1;
        }

        // Delivery is timed on its own, on this thread, after the queue exists and with the
        // server's own polling turned off.
        QElapsedTimer clock;
        clock.start();
        functions::bulkmail::DeliveryPolicy policy;
        // Given an hour so that one call can send every queued row; the check below needs
        // count.sent to equal the recipient count.
        policy.budget = std::chrono::hours(1);
        const functions::bulkmail::DeliveryCount count =
            runSync(functions::bulkmail::deliverBulkEmail(server.primary().pool(), server.primary().mail(), policy));
        const double deliverSeconds = double(clock.nsecsElapsed()) / 1e9;
        // A count independent of the delivery's own figures: the .eml files actually present in
        // the data directory's outbox folder.
        const qsizetype files =
            QDir(dataDir.filePath(QStringLiteral("outbox"))).entryList({QStringLiteral("*.eml")}, QDir::Files).size();
        // Rows still retrying are printed together with those that failed, as one "failed" figure.
        std::printf("delivered    %8.3f s   %8.0f messages/s   sent %d, failed %d, .eml files %lld\n", deliverSeconds,
                    count.sent / deliverSeconds, count.sent, count.failed + count.retrying, qlonglong(files));
        // The run fails unless both the reported sends and the files on disk equal the recipient
        // count.
        if (count.sent != recipients || files != recipients) {
            exitCode = 1;
        }
    }
    // Runs after the block has closed, so the server and its connections are gone before the
    // database is dropped.
    bench::runSql(adminUrl, "drop database if exists lumivra_bulk_email_bench with (force)");
    return exitCode;
}
