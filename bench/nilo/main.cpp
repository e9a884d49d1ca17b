// Nilo's "gemini-proxy" under load:
//  1. a fake model on 127.0.0.1 that answers at once (keep-alive, its own
//     thread), asked directly: the model's own time as the proxy sees it;
//  2. the proxy with the Gemini client pointed at it, in an open loop: token
//     check, body checks, the student's role and rate count in PostgreSQL,
//     the upstream call and the answer; minus (1) that is the proxy's share;
//  3. the proxy with the offline tutor, the same way;
//  4. the offline tutor's own answer time over every mode and language.
// Prints p50 / p99 / max per run. `--sample af` prints an offline homework conversation.
//
//   nilo_bench [--seconds 6] [--rate 50] [--url postgresql://superuser@host:port/postgres] [--sample en]
//   (default URL: $LUMIVRA_TEST_DATABASE_URL)

#include "BenchDatabase.h"
#include "HttpLoad.h"

#include "app/EventDispatcher.h"
#include "app/ServerWorkers.h"
#include "auth/Jwt.h"
#include "functions/nilo/OfflineTutor.h"

#include "CoroSync.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <thread>

using namespace lumivra;

namespace {

// Signing key shared by both servers' config and the student tokens.
const QByteArray kSecret = "bench-secret-bench-secret-bench-secret-0123";
// Students seeded and given tokens; requests cycle through them.
constexpr int kStudents = 100;

// n = 7 gives "00000000-0000-4000-9000-000000000007", matching the seed's lpad(i::text, 12, '0').
QString studentId(int n) { return QStringLiteral("00000000-0000-4000-9000-%1").arg(n, 12, 10, QLatin1Char('0')); }

// Takes the value at index floor(share × size), clamped to the last one: for four values 0.5 picks
// index 2 and 1.0 the largest; an empty list gives 0.
double percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// A model that answers every request at once, on keep-alive connections.
class InstantModel final : public QObject {
public:
    InstantModel()
    {
        // Listens on a free loopback port in the constructor, before the object is moved to its
        // thread, so port() is known at once.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Takes every connection waiting, since one signal can stand for several.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Per-connection buffer kept alive by the read handler, holding bytes until a full
                // request has arrived.
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer] {
                    buffer->append(socket->readAll());
                    // Loops so that several requests arriving in one read each get an answer, in
                    // order.
                    for (;;) {
                        const qsizetype end = buffer->indexOf("\r\n\r\n");
                        if (end < 0) {
                            return;
                        }
                        // Lowercased so the header name matches whatever case the client sends.
                        const QByteArray head = buffer->left(end).toLower();
                        const qsizetype at = head.indexOf("content-length:");
                        // 15 is the length of "content-length:". For "content-length: 120\r\n…"
                        // the slice is " 120\r", trimmed to 120; when it is the last header no
                        // newline follows, the length comes out negative and mid takes the rest.
                        // No header means a body of 0.
                        const qsizetype length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\n', at) - at - 15).trimmed().toLongLong();
                        // Waits for more bytes until the whole body is buffered.
                        if (buffer->size() < end + 4 + length) {
                            return;
                        }
                        // Drops the answered request so the next pass starts at the following one.
                        buffer->remove(0, end + 4 + length);
                        // A fixed reply shaped like a generateContent answer, built once and
                        // reused for every request.
                        static const QByteArray body =
                            R"({"candidates":[{"content":{"role":"model","parts":[{"text":"What do you already know about it?"}]},"finishReason":"STOP"}]})";
                        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    }
                });
                // The socket frees itself when the client disconnects.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server{this}; // a child, so it moves to the model's thread too
};

// Builds one POST with a bearer token and a byte-accurate Content-Length; no "Connection: close",
// so the connection can stay open.
std::string httpRequest(const QByteArray &path, const QByteArray &token, const QByteArray &body)
{
    return ("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nAuthorization: Bearer "
            + token + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body)
        .toStdString();
}

// A three-turn homework conversation.
QByteArray conversation(std::uint64_t n)
{
    // The last question varies with n: n % 90 + 10 runs from 10 to 99, so n = 5 asks about 15 x 7.
    const QJsonArray messages{
        QJsonObject{{QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("text"), QStringLiteral("Hi Nilo, I need help with my homework.")}},
        QJsonObject{{QStringLiteral("role"), QStringLiteral("model")}, {QStringLiteral("text"), QStringLiteral("Hello! What does the question ask?")}},
        QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                    {QStringLiteral("text"), QStringLiteral("It asks what %1 x 7 is, and why fractions matter").arg(n % 90 + 10)}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("persona"), QStringLiteral("homework_helper")},
                                     {QStringLiteral("language"), QStringLiteral("en")},
                                     {QStringLiteral("messages"), messages}})
        .toJson(QJsonDocument::Compact);
}

// Runs an open loop against `port` while the caller's event loop serves it.
bench::LoadResult load(int port, int seconds, double rate, const std::function<std::string(int, std::uint64_t)> &request)
{
    // Filled on the load thread and read only after join.
    bench::LoadResult result;
    std::thread worker([&] {
        try {
            result = bench::runHttpLoad(port, 8, 1.0, seconds, request, 200, rate);
        } catch (const std::exception &error) {
            result.firstFailure = error.what();
            result.failures = 1;
        }
        // Queued to the main thread so exec returns once the load has finished.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    QCoreApplication::exec();
    worker.join();
    return result;
}

// True only when the run had no failures; main combines the results into ok.
bool report(const char *name, const bench::LoadResult &result)
{
    std::printf("%-34s p50 %6.2f ms  p99 %6.2f ms  max %7.2f ms  (%llu requests, failures %llu%s%s)\n", name,
                percentile(result.latenciesMs, 0.5), percentile(result.latenciesMs, 0.99),
                percentile(result.latenciesMs, 1.0), static_cast<unsigned long long>(result.requests),
                static_cast<unsigned long long>(result.failures), result.firstFailure.empty() ? "" : ", first: ",
                result.firstFailure.c_str());
    return result.failures == 0;
}

functions::nilo::TutorRequest offlineStart(const char *persona, const char *language)
{
    functions::nilo::TutorRequest request;
    request.persona = QLatin1String(persona);
    request.language = QLatin1String(language);
    // A conversation that starts with one student turn (the leading true marks a student turn,
    // false the tutor's replies).
    request.turns.append({true, QStringLiteral("Hi Nilo!"), {}, {}});
    return request;
}

// Every mode and language, six answers each, timed one by one.
std::vector<double> timeOfflineTutor(const QString &sampleLanguage)
{
    const char *const personas[] = {"belief_builder", "vocab_helper", "homework_helper", "content_helper", "revision_master",
                                    "phonics_helper"};
    const QStringList said{QStringLiteral("I think it's about fractions"), QStringLiteral("I don't know"),
                           QStringLiteral("what is 12 x 7"), QStringLiteral("How do I start?"), QStringLiteral("Thank you!")};
    std::vector<double> times;
    // 20 rounds × 5 languages × 6 personas × 6 answers each = 3600 timed answers.
    for (int round = 0; round < 20; ++round) {
        for (const char *language : {"en", "es", "af", "zu", "st"}) {
            for (const char *persona : personas) {
                functions::nilo::TutorRequest request = offlineStart(persona, language);
                // Runs one more time than there are student lines, so every line gets a reply and
                // the conversation ends on the tutor.
                for (int turn = 0; turn <= said.size(); ++turn) {
                    QElapsedTimer timer;
                    timer.start();
                    const QString reply = functions::nilo::OfflineTutor::reply(request);
                    times.push_back(double(timer.nsecsElapsed()) / 1e6);
                    // Printed once, in round 0, for the homework helper only, and only when the
                    // requested sample language is one of the five codes.
                    if (round == 0 && QLatin1String(language) == sampleLanguage
                        && QLatin1String(persona) == QLatin1String("homework_helper")) {
                        // The last turn is the student line the reply answers.
                        std::printf("  student: %s\n  Nilo:    %s\n", qPrintable(request.turns.last().text), qPrintable(reply));
                    }
                    // The reply and the next student line are appended, so each call sees the
                    // whole conversation so far.
                    request.turns.append({false, reply, {}, {}});
                    if (turn < said.size()) {
                        request.turns.append({true, said[turn], {}, {}});
                    }
                }
            }
        }
    }
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    preferQtEventDispatcher();
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Measured seconds per run."), QStringLiteral("s"), QStringLiteral("6")});
    parser.addOption({QStringLiteral("rate"), QStringLiteral("Requests per second of the open loops."), QStringLiteral("n"),
                      QStringLiteral("50")});
    parser.addOption({QStringLiteral("url"), QStringLiteral("Superuser URL of a running cluster."), QStringLiteral("url")});
    parser.addOption({QStringLiteral("sample"), QStringLiteral("Print an offline homework conversation in this language."),
                      QStringLiteral("language")});
    parser.process(app);
    const int seconds = parser.value(QStringLiteral("seconds")).toInt();
    // Requests per second for every open loop below.
    const double rate = parser.value(QStringLiteral("rate")).toDouble();

    // Timed before any database is needed, so this figure is printed even when no URL is given.
    const std::vector<double> offline = timeOfflineTutor(parser.value(QStringLiteral("sample")));
    std::printf("offline tutor, answer alone           p50 %6.3f ms  p99 %6.3f ms  max %7.3f ms  (%zu answers)\n",
                percentile(offline, 0.5), percentile(offline, 0.99), percentile(offline, 1.0), offline.size());

    QByteArray adminUrl = parser.value(QStringLiteral("url")).toUtf8();
    if (adminUrl.isEmpty()) {
        adminUrl = qgetenv("LUMIVRA_TEST_DATABASE_URL");
    }
    if (adminUrl.isEmpty()) {
        std::fprintf(stderr, "nilo_bench: give --url or set LUMIVRA_TEST_DATABASE_URL for the server runs\n");
        return 2;
    }
    bench::runSql(adminUrl, "drop database if exists lumivra_nilo_bench with (force)");
    bench::runSql(adminUrl, "create database lumivra_nilo_bench");
    const QByteArray url = bench::withDatabase(adminUrl, QStringLiteral("lumivra_nilo_bench"));

    // The fake model answers on its own thread, so it keeps up while the main thread's event loop
    // serves the proxy.
    QThread modelThread;
    modelThread.start();
    auto *model = new InstantModel;
    // The listening server moves with it as a child; deleteLater on finished frees it on its own
    // thread when that thread stops.
    model->moveToThread(&modelThread);
    QObject::connect(&modelThread, &QThread::finished, model, &QObject::deleteLater);
    // Read on the main thread after the move; the port was fixed when listen ran in the
    // constructor.
    const int modelPort = model->port();

    bool ok = true;
    {
        config::ServerConfig config;
        config.databaseUrl = url;
        config.listenPort = 0;
        config.jwtSecret = kSecret;
        config.workers = 1;
        config.nilo.provider = QStringLiteral("gemini");
        // The proxy's Gemini client calls the fake model instead of a real endpoint.
        config.nilo.geminiApiUrl = QStringLiteral("http://127.0.0.1:%1").arg(modelPort);
        config.nilo.geminiApiKey = "bench-key";
        config.nilo.picturesUrl.clear();
        // Set far above what a run sends: at 50 requests/s spread over 100 students each gets 30 a
        // minute, so the rate counts are still checked but never refuse a request.
        config.nilo.perMinute = 1000000;
        config.nilo.perDay = 1000000;
        // Copied after every other setting, so the offline server differs only in its provider.
        config::ServerConfig offlineConfig = config;
        offlineConfig.nilo.provider = QStringLiteral("offline");

        ServerWorkers proxy(config);
        runSync(proxy.start());
        // Seeds students 0 to 99 with student profiles, the role the proxy looks up for each
        // request.
        ok = bench::runSql(url, QStringLiteral(R"SQL(
insert into auth.users (id, email, encrypted_password)
  select ('00000000-0000-4000-9000-' || lpad(i::text, 12, '0'))::uuid, 'student' || i || '@example.test', 'x'
  from generate_series(0, %1 - 1) i;
insert into public.profiles (id, role, display_name, email)
  select ('00000000-0000-4000-9000-' || lpad(i::text, 12, '0'))::uuid, 'student', 'Student ' || i, 'student' || i || '@example.test'
  from generate_series(0, %1 - 1) i;
analyze;
)SQL").arg(kStudents).toUtf8());
        if (!ok) {
            return 1;
        }
        // Signed in advance so the load thread only builds bodies.
        std::vector<QByteArray> tokens;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int n = 0; n < kStudents; ++n) {
            tokens.push_back(auth::Jwt::sign(QJsonObject{{QStringLiteral("sub"), studentId(n)},
                                                         {QStringLiteral("role"), QStringLiteral("authenticated")},
                                                         {QStringLiteral("aud"), QStringLiteral("authenticated")},
                                                         {QStringLiteral("iat"), now},
                                                         {QStringLiteral("exp"), now + 3600}},
                                             kSecret));
        }
        // Student n % 100 asks request n, spreading the rate counts over every student.
        const auto ask = [&tokens](int, std::uint64_t n) {
            return httpRequest("/functions/v1/gemini-proxy", tokens[n % tokens.size()], conversation(n));
        };
        std::printf("nilo_bench: open loops at %.0f requests/s for %d s, one request thread\n", rate, seconds);
        // The fake model asked directly, with a placeholder token it never reads; this is the
        // model's share subtracted from the proxy runs.
        ok = report("model alone (fake, answers at once)",
                    load(modelPort, seconds, rate, [](int, std::uint64_t n) {
                        return httpRequest("/v1beta/models/gemini-2.0-flash:generateContent", "x", conversation(n));
                    })) && ok;
        ok = report("proxy + Gemini client + model", load(proxy.primary().port(), seconds, rate, ask)) && ok;

        // Started while the Gemini proxy is still running; both use the same database and seeded
        // students.
        ServerWorkers offlineServer(offlineConfig);
        runSync(offlineServer.start());
        ok = report("proxy + offline tutor", load(offlineServer.primary().port(), seconds, rate, ask)) && ok;
    }
    // Stopping the thread also frees the model through the finished connection; wait returns only
    // after that.
    modelThread.quit();
    modelThread.wait();
    // Dropped last, after both servers have closed their connections at the end of the block.
    bench::runSql(adminUrl, "drop database if exists lumivra_nilo_bench with (force)");
    return ok ? 0 : 1;
}
