/*
 * Loads every migration file and applies the ones the record table lacks, in name order, each
 * together with its record in one transaction. readMigrations reads and hashes all files first, so
 * a bad name or an unreadable file fails before the database is touched. applyMigrations holds an
 * advisory lock across checking and applying, releases it on success and failure alike, and
 * rethrows the first error only afterwards.
 */
#include "db/Migrator.h"

#include "db/DbError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace lumivra::db {

namespace {

// Every server instance must use this same key so that their migration passes exclude each other.
constexpr qint64 kMigrationLockKey = 7312001;

struct Migration {
    QString file;
    QByteArray script;
    QByteArray checksum; // SHA-256 of the file, hex
};

// Name order with the four-digit prefix is run order: 0002_a.sql runs before 0010_b.sql. Files not
// ending in .sql are skipped; a .sql file that breaks the pattern, such as 0003_Users.sql, throws.
// The hash covers the raw bytes, so even a whitespace edit changes it.
std::vector<Migration> readMigrations(const QString &directory)
{
    static const QRegularExpression kName(QStringLiteral("^[0-9]{4}_[a-z0-9_]+\\.sql$"));
    QDir dir(directory);
    std::vector<Migration> migrations;
    for (const QString &file : dir.entryList(QStringList(QStringLiteral("*.sql")), QDir::Files, QDir::Name)) {
        if (!kName.match(file).hasMatch()) {
            throw DbError({}, QStringLiteral("Badly named migration %1").arg(file));
        }
        QFile source(dir.filePath(file));
        if (!source.open(QIODevice::ReadOnly)) {
            throw DbError({}, QStringLiteral("Cannot read migration %1").arg(file));
        }
        Migration migration{file, source.readAll(), {}};
        migration.checksum = QCryptographicHash::hash(migration.script, QCryptographicHash::Sha256).toHex();
        migrations.push_back(std::move(migration));
    }
    return migrations;
}

} // namespace

QCoro::Task<QStringList> applyMigrations(PgConnection &connection, QString directory)
{
    const std::vector<Migration> migrations = readMigrations(directory);
    // The record is the server's own: no request role may read or change it.
    co_await connection.execScript(
        "create table if not exists public.lumivra_migrations ("
        " version text primary key,"
        " applied_at timestamptz not null default now());"
        "alter table public.lumivra_migrations add column if not exists checksum text;"
        "alter table public.lumivra_migrations enable row level security;");
    // Taken once the table exists; a second server blocks here, then reads the records the first
    // one left.
    co_await connection.exec(QByteArrayLiteral("select pg_advisory_lock($1)"), params(kMigrationLockKey));
    QStringList applied;
    std::optional<DbError> failure;
    try {
        const PgResult done =
            co_await connection.exec(QByteArrayLiteral("select version, checksum from public.lumivra_migrations"));
        QHash<QString, QByteArray> known; // version -> checksum ("" when recorded before checksums)
        for (int row = 0; row < done.rows(); ++row) {
            known.insert(done.text(row, 0), done.isNull(row, 1) ? QByteArray() : done.raw(row, 1));
        }
        // Every applied file must still be what was applied, before anything new runs.
        for (const Migration &migration : migrations) {
            // Only recorded files are checked; a record whose file is gone is left alone.
            const auto recorded = known.constFind(migration.file);
            if (recorded == known.cend()) {
                continue;
            }
            if (recorded->isEmpty()) {
                // Applied before checksums were kept: the file as it is now is taken as applied.
                co_await connection.exec(
                    QByteArrayLiteral("update public.lumivra_migrations set checksum = $2 where version = $1"),
                    params(migration.file, migration.checksum));
            } else if (*recorded != migration.checksum) {
                throw DbError(QString(),
                              QStringLiteral("Migration %1 was changed after it was applied to this database "
                                             "(recorded SHA-256 %2, the file now has %3). An applied migration must "
                                             "never change: restore the file and put the change in a new migration.")
                                  .arg(migration.file, QString::fromLatin1(*recorded),
                                       QString::fromLatin1(migration.checksum)));
            }
        }
        // The first failure stops the pass; later files stay untried and earlier ones stay
        // committed.
        for (const Migration &migration : migrations) {
            if (known.contains(migration.file)) {
                continue;
            }
            // The whole file and its record commit together, or not at all.
            const QByteArray script = "begin;\n" + migration.script
                + "\n;insert into public.lumivra_migrations(version, checksum) values ('" + migration.file.toUtf8()
                + "', '" + migration.checksum + "');\ncommit;";
            // The newline before the appended ';' ends a trailing -- comment in the file, and the
            // ';' closes a last statement written without one.
            try {
                co_await connection.execScript(script);
            } catch (const DbError &error) {
                // co_await is not allowed inside a catch handler, so the error is kept with the
                // file named, and the rollback runs below.
                failure = DbError(error.sqlState,
                                  QStringLiteral("Migration %1 failed: %2").arg(migration.file, error.message),
                                  error.detail, error.hint);
            }
            if (failure) {
                // A failed statement leaves the transaction opened by begin aborted but still
                // open, so the connection stays non-idle until it is rolled back.
                if (!connection.isIdle()) {
                    co_await connection.execScript(QByteArrayLiteral("rollback"));
                }
                break;
            }
            applied << migration.file;
        }
    } catch (const DbError &error) {
        // Errors from reading records, backfilling checksums or a changed file end here, so the
        // lock is still released.
        failure = error;
    }
    co_await connection.exec(QByteArrayLiteral("select pg_advisory_unlock($1)"), params(kMigrationLockKey));
    if (failure) {
        throw *failure;
    }
    co_return applied;
}

} // namespace lumivra::db
