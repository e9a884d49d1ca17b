#pragma once

// Starting a lumivra-server process and a throwaway PostgreSQL cluster for a benchmark.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>

#include <cstdio>
#include <utility>
#include <vector>

namespace lumivra::bench {

// Starts `binary serve` on a free port of 127.0.0.1 over `databaseUrl` and waits until it listens.
// `extraEnv` adds or overrides LUMIVRA_* settings. Answers the port, 0 when it did not start.
inline quint16 startServer(QProcess &server, const QString &binary, const QByteArray &databaseUrl, const QString &dataDir,
                           const QByteArray &jwtSecret, const std::vector<std::pair<QString, QString>> &extraEnv = {})
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMIVRA_DATABASE_URL"), QString::fromUtf8(databaseUrl));
    env.insert(QStringLiteral("LUMIVRA_DATA_DIR"), dataDir);
    env.insert(QStringLiteral("LUMIVRA_JWT_SECRET"), QString::fromUtf8(jwtSecret));
    env.insert(QStringLiteral("LUMIVRA_LISTEN"), QStringLiteral("127.0.0.1:%1").arg(port));
    for (const auto &[name, value] : extraEnv) {
        env.insert(name, value);
    }
    server.setProcessEnvironment(env);
    server.start(binary, {QStringLiteral("serve")});
    QByteArray output;
    while (!output.contains("listening") && server.waitForReadyRead(60000)) {
        output += server.readAllStandardOutput();
    }
    return output.contains("listening") ? port : 0;
}

// Starts a cluster in `dir` with scripts/pg (`fast`: LUMIVRA_PG_FAST=1, no fsync) and answers its
// superuser URL, empty on failure. The folder's parent is opened to the cluster's user.
inline QByteArray startCluster(const QString &pgScript, const QString &parent, const QString &dir, bool fast)
{
    QFile::setPermissions(parent, QFile::permissions(parent) | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                      | QFile::ExeGroup);
    QProcess start;
    if (fast) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUMIVRA_PG_FAST"), QStringLiteral("1"));
        start.setProcessEnvironment(env);
    }
    start.start(pgScript, {QStringLiteral("start"), dir});
    start.waitForFinished(120000);
    const QByteArray url = start.readAllStandardOutput().trimmed();
    if (start.exitCode() != 0 || url.isEmpty()) {
        std::fprintf(stderr, "cannot start PostgreSQL: %s\n", start.readAllStandardError().constData());
        return {};
    }
    return url;
}

} // namespace lumivra::bench
