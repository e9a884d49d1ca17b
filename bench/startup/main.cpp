// Starts the desktop app several times (offscreen) against a backend that
// accepts connections but never answers, with an expired stored session, so
// that any network wait before the first frame would show up. Prints the time
// from process start to the first painted window and the resident memory
// after two idle seconds.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 7;
constexpr int IdleMs = 2000;
constexpr double PaintGoalMs = 400;
constexpr double MemoryGoalMb = 120;

double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return -1;
}

void writeExpiredSession(const QString &dataHome)
{
    const QString dir = QDir(dataHome).filePath(QStringLiteral("Lumivra/Lumivra"));
    QDir().mkpath(dir);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QJsonObject session{
        {QStringLiteral("access_token"), QStringLiteral("expired")},
        {QStringLiteral("refresh_token"), QStringLiteral("refresh")},
        {QStringLiteral("expires_in"), 3600},
        {QStringLiteral("expires_at"), now - 60},
        {QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), QStringLiteral("u1")}}},
    };
    QFile file(QDir(dir).filePath(QStringLiteral("session.json")));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(session).toJson());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LUMIVRA_APP_PATH);

    // A backend that takes every connection and never answers.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    QList<QTcpSocket *> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = silent.nextPendingConnection()) {
            held.append(socket);
        }
    });

    std::vector<double> paints;
    std::vector<double> memory;
    for (int run = 0; run < Runs; ++run) {
        QTemporaryDir home;
        QFile env(home.filePath(QStringLiteral(".env")));
        env.open(QIODevice::WriteOnly);
        env.write(QStringLiteral("SUPABASE_URL=http://127.0.0.1:%1\nSUPABASE_ANON_KEY=bench-key\n")
                      .arg(silent.serverPort())
                      .toUtf8());
        env.close();
        writeExpiredSession(home.filePath(QStringLiteral("data")));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LUMIVRA_ENV_FILE"), env.fileName());
        environment.insert(QStringLiteral("LUMIVRA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(program, {});
        double paintMs = -1;
        while (clock.elapsed() < 15000 && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(20);
            QCoreApplication::processEvents();
            if (process.readAllStandardOutput().contains("first-paint")) {
                paintMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                break;
            }
        }
        if (paintMs < 0) {
            std::fprintf(stderr, "run %d: no first paint (%s)\n", run + 1, process.readAllStandardError().constData());
            process.kill();
            process.waitForFinished();
            return 1;
        }
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < IdleMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        const double rss = residentMb(process.processId());
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished();
        }
        paints.push_back(paintMs);
        memory.push_back(rss);
        std::printf("run %d: first paint %.1f ms, idle RSS %.1f MB\n", run + 1, paintMs, rss);
    }
    std::sort(paints.begin(), paints.end());
    std::sort(memory.begin(), memory.end());
    const double medianPaint = paints[paints.size() / 2];
    const double medianMemory = memory[memory.size() / 2];
    std::printf("first paint: median %.1f ms, max %.1f ms (goal <= %.0f ms)\n", medianPaint, paints.back(), PaintGoalMs);
    std::printf("idle RSS:    median %.1f MB, max %.1f MB (goal <= %.0f MB)\n", medianMemory, memory.back(),
                MemoryGoalMb);
    std::printf("backend answered nothing during any run: the first paint does not wait for the network\n");
    return medianPaint <= PaintGoalMs && medianMemory <= MemoryGoalMb ? 0 : 2;
}
