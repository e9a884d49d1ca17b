/*
 * Gives each test its own empty database in the cluster named by LUMIVRA_TEST_DATABASE_URL. Each
 * name is made from the process id and a process-wide counter, and the destructor drops the
 * database with force. All SQL goes through runOn, which opens a new libpq connection for one
 * statement, closes it, and throws on connect or query errors. exec and scalar turn those throws
 * into non-fatal gtest failures, so a bad statement marks the test failed without stopping it.
 */
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QUrl>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace lumivra::testing {

namespace {

// Atomic so objects built on different threads still get distinct numbers.
std::atomic<int> s_counter{0};

QByteArray withDatabase(const QByteArray &adminUrl, const QString &name)
{
    // The URL form is postgresql://user@host:port/db?params
    QUrl url(QString::fromUtf8(adminUrl));
    // Only the path is replaced; user, host, port and query parameters stay as in the admin URL.
    url.setPath(QLatin1Char('/') + name);
    return url.toString().toUtf8();
}

// Keeps no connection between calls, so each statement runs in its own session.
void runOn(const QByteArray &url, const QByteArray &sql, QString *firstValue = nullptr)
{
    PGconn *conn = PQconnectdb(url.constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot connect to test database: " + message);
    }
    PGresult *result = PQexec(conn, sql.constData());
    const auto status = PQresultStatus(result);
    // Statements without rows and queries with rows both count as success.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const std::string message = PQresultErrorMessage(result);
        PQclear(result);
        PQfinish(conn);
        throw std::runtime_error("test SQL failed: " + message);
    }
    // Fills the first column of the first row, or a null QString when no rows came back.
    if (firstValue != nullptr) {
        *firstValue = PQntuples(result) > 0 ? QString::fromUtf8(PQgetvalue(result, 0, 0)) : QString();
    }
    PQclear(result);
    PQfinish(conn);
}

} // namespace

QByteArray TestDatabase::adminUrl()
{
    const QByteArray url = qgetenv("LUMIVRA_TEST_DATABASE_URL");
    if (url.isEmpty()) {
        throw std::runtime_error("LUMIVRA_TEST_DATABASE_URL is not set: run the tests through scripts/test");
    }
    return url;
}

// For example, the third object in process 4321 is named lumivra_test_4321_2.
TestDatabase::TestDatabase()
    : m_name(QStringLiteral("lumivra_test_%1_%2").arg(::getpid()).arg(s_counter.fetch_add(1)))
{
    const QByteArray admin = adminUrl();
    // Drops first in case a database with the same name was left behind by an earlier process with
    // the same id.
    runOn(admin, "drop database if exists " + m_name.toUtf8());
    runOn(admin, "create database " + m_name.toUtf8());
    m_url = withDatabase(admin, m_name);
}

TestDatabase::~TestDatabase()
{
    try {
        // `with (force)` ends sessions still open on the database, such as ones the server opened,
        // so the drop can go ahead.
        runOn(adminUrl(), "drop database if exists " + m_name.toUtf8() + " with (force)");
    } catch (const std::exception &) {
        // A leftover database is harmless: the cluster is thrown away.
    }
}

void TestDatabase::exec(const QByteArray &sql) const
{
    try {
        runOn(m_url, sql);
    } catch (const std::exception &error) {
        // ADD_FAILURE is non-fatal: the test keeps running after a failed statement.
        ADD_FAILURE() << error.what();
    }
}

QString TestDatabase::scalar(const QByteArray &sql) const
{
    QString value;
    try {
        runOn(m_url, sql, &value);
    } catch (const std::exception &error) {
        ADD_FAILURE() << error.what();
    }
    // Empty when the query failed as well as when it returned no rows.
    return value;
}

} // namespace lumivra::testing
