#pragma once

// Small PostgreSQL helpers shared by the benchmark programs.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <libpq-fe.h>

#include <cstdio>

namespace lumivra::bench {

// Runs SQL on a fresh connection; prints the error and answers false on failure.
inline bool runSql(const QByteArray &url, const QByteArray &sql)
{
    PGconn *conn = PQconnectdb(url.constData());
    bool ok = PQstatus(conn) == CONNECTION_OK;
    if (ok) {
        PGresult *result = PQexec(conn, sql.constData());
        ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
        if (!ok) {
            std::fprintf(stderr, "%s\n", PQresultErrorMessage(result));
        }
        PQclear(result);
    } else {
        std::fprintf(stderr, "%s\n", PQerrorMessage(conn));
    }
    PQfinish(conn);
    return ok;
}

// The same server address with another database name.
inline QByteArray withDatabase(const QByteArray &url, const QString &name)
{
    QUrl parsed(QString::fromUtf8(url));
    parsed.setPath(QLatin1Char('/') + name);
    return parsed.toString().toUtf8();
}

} // namespace lumivra::bench
