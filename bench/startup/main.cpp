// Starts the desktop app several times (offscreen) against a backend that
// accepts connections but never answers, with an expired stored session, so
// that any network wait before the first frame would show up, and a bare Qt
// Widgets window as often beside it. Prints the time from process start to
// the first painted landing page (the app reports it once the routed screen
// itself has been painted, whichever layer paints first), the resident memory
// after two idle seconds, and both against the bare window. With --idle it
// then measures the processor time of the landing page under a holiday scene
// for ten seconds, shown and minimised.
#include "ResidentMemory.h"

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

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int Runs = 7;
constexpr int IdleMeasureMs = 10000;
constexpr double IdleGoalPercent = 3;
constexpr int IdleMs = 2000;
constexpr double PaintGoalMs = 400;
constexpr double MemoryGoalMb = 120;

double residentMb(qint64 pid) { return lumivra::residentMegabytes(QString::number(pid)); }

// Processor time (user + system) of a process so far, in milliseconds.
double cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray text = stat.readAll();
    // Fields after the command name (which may hold spaces) start after the last ')'.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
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

struct Launch {
    double paintMs = -1;
    double rssMb = -1;
    double idleShownPercent = -1;
    double idleMinimisedPercent = -1;
};

void idle(int ms)
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

// Percent of one core that `process` used over `ms`.
double cpuPercentOver(const QProcess &process, int ms)
{
    const double before = cpuMs(process.processId());
    idle(ms);
    return (cpuMs(process.processId()) - before) * 100.0 / ms;
}

// Starts `program` and waits for its "first-paint" line; nothing on failure.
std::optional<Launch> launch(const QString &program, const QProcessEnvironment &environment, bool measureIdle)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    Launch result;
    while (clock.elapsed() < 15000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(20);
        QCoreApplication::processEvents();
        if (process.readAllStandardOutput().contains("first-paint")) {
            result.paintMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    if (result.paintMs < 0) {
        std::fprintf(stderr, "%s: no first paint (%s)\n", qPrintable(program), process.readAllStandardError().constData());
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    idle(IdleMs);
    result.rssMb = residentMb(process.processId());
    if (measureIdle) {
        result.idleShownPercent = cpuPercentOver(process, IdleMeasureMs);
        // The app minimises itself when asked (LUMIVRA_BENCH_MINIMIZE_AT_MS, just after the measurement above).
        idle(1500);
        result.idleMinimisedPercent = cpuPercentOver(process, IdleMeasureMs);
    }
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished();
    }
    return result;
}

// A fresh home for one start: the ".env" naming the silent backend, and the environment that points the app at it.
QProcessEnvironment appEnvironment(const QTemporaryDir &home, quint16 backendPort, const QString &platform)
{
    QFile env(home.filePath(QStringLiteral(".env")));
    env.open(QIODevice::WriteOnly);
    env.write(QStringLiteral("SUPABASE_URL=http://127.0.0.1:%1\nSUPABASE_ANON_KEY=bench-key\n").arg(backendPort).toUtf8());
    env.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("LUMIVRA_ENV_FILE"), env.fileName());
    environment.insert(QStringLiteral("LUMIVRA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    return environment;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool measureIdle = args.removeAll(QStringLiteral("--idle")) > 0;
    const QString program = args.isEmpty() ? QStringLiteral(LUMIVRA_APP_PATH) : args.first();
    const QString bare = QStringLiteral(LUMIVRA_BARE_PATH);

    // A backend that takes every connection and never answers.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    QList<QTcpSocket *> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = silent.nextPendingConnection()) {
            held.append(socket);
        }
    });

    std::vector<double> paints, memory, barePaints, bareMemory;
    for (int run = 0; run < Runs; ++run) {
        QTemporaryDir home;
        writeExpiredSession(home.filePath(QStringLiteral("data")));
        const QProcessEnvironment environment = appEnvironment(home, silent.serverPort(), QStringLiteral("offscreen"));

        const auto own = launch(program, environment, false);
        const auto yardstick = launch(bare, environment, false);
        if (!own || !yardstick) {
            return 1;
        }
        paints.push_back(own->paintMs);
        memory.push_back(own->rssMb);
        barePaints.push_back(yardstick->paintMs);
        bareMemory.push_back(yardstick->rssMb);
        std::printf("run %d: first paint %.1f ms (bare window %.1f ms), idle RSS %.1f MB (bare window %.1f MB)\n",
                    run + 1, own->paintMs, yardstick->paintMs, own->rssMb, yardstick->rssMb);
    }
    const double medianPaint = median(paints);
    const double medianMemory = median(memory);
    const double bareMedianPaint = median(barePaints);
    const double bareMedianMemory = median(bareMemory);
    std::printf("first paint: median %.1f ms, max %.1f ms (goal <= %.0f ms); bare window %.1f ms; ratio %.2f\n",
                medianPaint, *std::max_element(paints.begin(), paints.end()), PaintGoalMs, bareMedianPaint,
                medianPaint / bareMedianPaint);
    std::printf("idle RSS:    median %.1f MB, max %.1f MB (goal <= %.0f MB); bare window %.1f MB; ratio %.2f\n",
                medianMemory, *std::max_element(memory.begin(), memory.end()), MemoryGoalMb, bareMedianMemory,
                medianMemory / bareMedianMemory);
    std::printf("backend answered nothing during any run: the first paint does not wait for the network\n");
    bool idleMet = true;
    if (measureIdle) {
        // The holiday scene on the landing page, nothing else moving; minimised after the first measurement.
        QTemporaryDir home;
        const QString dataDir = QDir(home.filePath(QStringLiteral("data"))).filePath(QStringLiteral("Lumivra/Lumivra"));
        QDir().mkpath(dataDir);
        QFile preferences(QDir(dataDir).filePath(QStringLiteral("preferences.ini")));
        preferences.open(QIODevice::WriteOnly);
        preferences.write("[General]\nselected_holiday_override=christmas\n");
        preferences.close();
        QProcessEnvironment environment =
            appEnvironment(home, silent.serverPort(), qEnvironmentVariable("LUMIVRA_BENCH_PLATFORM", QStringLiteral("offscreen")));
        environment.insert(QStringLiteral("LUMIVRA_BENCH_MINIMIZE_AT_MS"), QString::number(IdleMs + IdleMeasureMs + 500));
        const auto own = launch(program, environment, true);
        environment.remove(QStringLiteral("LUMIVRA_BENCH_MINIMIZE_AT_MS"));
        const auto yardstick = launch(bare, environment, true);
        if (!own || !yardstick) {
            return 1;
        }
        std::printf("idle processor time, holiday scene, %d s: %.1f %% of a core shown (goal <= %.0f %%), "
                    "%.1f %% minimised; bare window %.1f %%\n",
                    IdleMeasureMs / 1000, own->idleShownPercent, IdleGoalPercent, own->idleMinimisedPercent,
                    yardstick->idleShownPercent);
        idleMet = own->idleShownPercent <= IdleGoalPercent && own->idleMinimisedPercent <= 0.5;
    }
    return medianPaint <= PaintGoalMs && medianMemory <= MemoryGoalMb && idleMet ? 0 : 2;
}
