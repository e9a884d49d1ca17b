#include "db/Migrator.h"

#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace lumivra::db {

namespace {
constexpr qint64 kMigrationLockKey = 7312001;
}

QCoro::Task<QStringList> applyMigrations(PgConnection &connection, QString directory)
{
    co_await connection.execScript(
        "create table if not exists public.lumivra_migrations ("
        " version text primary key,"
        " applied_at timestamptz not null default now())");
    co_await connection.exec(QByteArrayLiteral("select pg_advisory_lock($1)"),
                             params(kMigrationLockKey));
    QStringList applied;
    std::optional<DbError> failure;
    try {
        const PgResult done = co_await connection.exec(QByteArrayLiteral("select version from public.lumivra_migrations"));
        QSet<QString> known;
        for (int row = 0; row < done.rows(); ++row) {
            known.insert(done.text(row, 0));
        }
        QDir dir(directory);
        const QStringList files = dir.entryList(QStringList(QStringLiteral("*.sql")), QDir::Files, QDir::Name);
        for (const QString &file : files) {
            if (known.contains(file)) {
                continue;
            }
            static const QRegularExpression kName(QStringLiteral("^[0-9]{4}_[a-z0-9_]+\\.sql$"));
            if (!kName.match(file).hasMatch()) {
                throw DbError({}, QStringLiteral("Badly named migration %1").arg(file));
            }
            QFile source(dir.filePath(file));
            if (!source.open(QIODevice::ReadOnly)) {
                throw DbError({}, QStringLiteral("Cannot read migration %1").arg(file));
            }
            // The whole file and its record commit together, or not at all.
            const QByteArray script = "begin;\n" + source.readAll()
                + "\n;insert into public.lumivra_migrations(version) values ('" + file.toUtf8()
                + "');\ncommit;";
            try {
                co_await connection.execScript(script);
            } catch (const DbError &error) {
                failure = DbError(error.sqlState,
                                  QStringLiteral("Migration %1 failed: %2").arg(file, error.message),
                                  error.detail, error.hint);
            }
            if (failure) {
                if (!connection.isIdle()) {
                    co_await connection.execScript(QByteArrayLiteral("rollback"));
                }
                break;
            }
            applied << file;
        }
    } catch (const DbError &error) {
        failure = error;
    }
    co_await connection.exec(QByteArrayLiteral("select pg_advisory_unlock($1)"), params(kMigrationLockKey));
    if (failure) {
        throw *failure;
    }
    co_return applied;
}

} // namespace lumivra::db
