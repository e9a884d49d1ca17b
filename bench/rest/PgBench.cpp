/*
 * Writes a pgbench script into a temporary directory, runs pgbench on it against the given
 * database and gathers throughput and per-transaction latency into a PgBenchResult. The tps figure
 * is parsed from standard output. Latencies come from the log files pgbench writes under the
 * directory's log prefix. A script that cannot be written, a timeout or a non-zero exit returns
 * early with only the error text set.
 */
#include "PgBench.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace lumivra::bench {

PgBenchResult runPgBench(const QString &url, const QString &script, int clients, int threads, int seconds,
                         double ratePerSecond)
{
    PgBenchResult result;
    // The directory is removed when this function returns, together with the script and the logs,
    // so everything is read before then.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("script.sql")));
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = QStringLiteral("cannot write the pgbench script");
        return result;
    }
    file.write(script.toUtf8());
    file.close();
    QProcess process;
    process.setWorkingDirectory(dir.path());
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-M"), QStringLiteral("prepared"), QStringLiteral("-c"),
                          QString::number(clients), QStringLiteral("-j"), QString::number(threads), QStringLiteral("-T"),
                          QString::number(seconds), QStringLiteral("-l"),
                          QStringLiteral("--log-prefix=") + dir.filePath(QStringLiteral("log")), QStringLiteral("-f"),
                          file.fileName()};
    if (ratePerSecond > 0) {
        arguments << QStringLiteral("-R") << QString::number(ratePerSecond, 'f', 0);
    }
    arguments << url;
    process.start(QStringLiteral("pgbench"), arguments);
    // The wait allows two minutes beyond the run, so a 10 second run gets 130000 ms.
    if (!process.waitForFinished(seconds * 1000 + 120000) || process.exitCode() != 0) {
        result.error = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return result;
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const auto match = QRegularExpression(QStringLiteral("tps = ([0-9.]+)")).match(output);
    // Output without a tps line gives 0 rather than an error.
    result.transactionsPerSecond = match.hasMatch() ? match.captured(1).toDouble() : 0;
    const QStringList logs = QDir(dir.path()).entryList({QStringLiteral("log*")}, QDir::Files);
    for (const QString &name : logs) {
        QFile log(dir.filePath(name));
        if (!log.open(QIODevice::ReadOnly)) {
            continue;
        }
        QTextStream in(&log);
        QString line;
        while (in.readLineInto(&line)) {
            const QStringList fields = line.split(u' ');
            // The third field is the transaction's latency in microseconds. For example, 850 us
            // plus 150 us of lag under a rate gives 1.0 ms.
            if (fields.size() >= 3) {
                // With a rate the seventh field is how late the transaction started.
                const double lagUs = ratePerSecond > 0 && fields.size() >= 7 ? fields.at(6).toDouble() : 0.0;
                result.latenciesMs.push_back((fields.at(2).toDouble() + lagUs) / 1000.0);
            }
        }
    }
    return result;
}

} // namespace lumivra::bench
