#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace lumivra {

// The resident memory of a process in megabytes (VmRSS of /proc/<pid>/status; "self" for
// this process), or -1 where it cannot be read. For benchmarks.
inline double residentMegabytes(const QString &pid = QStringLiteral("self"))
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

} // namespace lumivra
