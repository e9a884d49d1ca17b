/*
 * Wraps one libpq result in a shared pointer released by PQclear, so copies share it and the last
 * one frees it; values are read as text and converted here.
 */
#include "db/PgResult.h"

#include <libpq-fe.h>

namespace lumivra::db {

PgResult::PgResult(pg_result *result) : m_result(result, PQclear) {}

// rows, columns, column and affected check for an empty result; the cell readers expect a row and
// column within rows() and columns().
int PgResult::rows() const { return m_result ? PQntuples(m_result.get()) : 0; }

int PgResult::columns() const { return m_result ? PQnfields(m_result.get()) : 0; }

int PgResult::column(const char *name) const
{
    return m_result ? PQfnumber(m_result.get(), name) : -1;
}

QString PgResult::columnName(int column) const
{
    return QString::fromUtf8(PQfname(m_result.get(), column));
}

bool PgResult::isNull(int row, int column) const
{
    return PQgetisnull(m_result.get(), row, column) == 1;
}

QByteArray PgResult::raw(int row, int column) const
{
    return QByteArray(PQgetvalue(m_result.get(), row, column),
                      PQgetlength(m_result.get(), row, column));
}

QString PgResult::text(int row, int column) const
{
    return QString::fromUtf8(PQgetvalue(m_result.get(), row, column),
                             PQgetlength(m_result.get(), row, column));
}

qint64 PgResult::integer(int row, int column) const
{
    // Parses the text form; text that is not a whole number yields 0.
    return QByteArray(PQgetvalue(m_result.get(), row, column)).toLongLong();
}

bool PgResult::boolean(int row, int column) const
{
    // Text-format booleans are 't' or 'f', so only the first character is compared.
    return PQgetvalue(m_result.get(), row, column)[0] == 't';
}

qint64 PgResult::affected() const
{
    // PQcmdTuples gives the count as text, empty for commands that report none, which parses to 0.
    return m_result ? QByteArray(PQcmdTuples(m_result.get())).toLongLong() : 0;
}

} // namespace lumivra::db
