/*
 * Tests the migration runner and the row-level security that the bundled migrations keep. Each
 * runtime test gets its own TestDatabase and a one-connection pool. It writes numbered SQL files
 * into a temporary directory and calls applyMigrations through migrate, which turns either outcome
 * into a string to compare. The last two tests use the bundled :/migrations resource: one checks
 * the catalog those migrations leave, the other scans the files' text.
 */
#include "db/DbError.h"
#include "db/Migrator.h"
#include "db/PgPool.h"
#include "CoroSync.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumivra::db;
using lumivra::runSync;
using lumivra::testing::TestDatabase;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A failed ASSERT only returns from this helper, and the calling test goes on. Truncate makes
    // a rewritten file hold just the new content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// What applyMigrations did: the files applied, or the error's text.
QCoro::Task<QString> migrate(PgPool &pool, QString directory)
{
    // One lease is held for the whole run, so every file is applied on the same connection.
    auto lease = co_await pool.acquire();
    try {
        const QStringList applied = co_await applyMigrations(*lease, directory);
        // File names are joined by single spaces, so a run that applies nothing returns "applied
        // []".
        co_return QStringLiteral("applied [%1]").arg(applied.join(u' '));
    } catch (const DbError &error) {
        // Only DbError is turned into text; any other exception propagates out of the coroutine.
        co_return error.message;
    }
}

} // namespace

TEST(Migrations, AnAppliedFileThatChangedIsRefusedBeforeAnythingNewRuns)
{
    TestDatabase database;
    PgPool pool(database.url(), 1);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("0001_first.sql"));
    writeFile(first, "create table public.m_first(id int);");
    writeFile(dir.filePath(QStringLiteral("0002_second.sql")), "create table public.m_second(id int);");
    EXPECT_EQ(runSync(migrate(pool, dir.path())), QStringLiteral("applied [0001_first.sql 0002_second.sql]"));
    // The second run finds both files recorded and applies none.
    EXPECT_EQ(runSync(migrate(pool, dir.path())), QStringLiteral("applied []"));

    writeFile(first, "create table public.m_first(id int, extra text);");
    writeFile(dir.filePath(QStringLiteral("0003_third.sql")), "create table public.m_third(id int);");
    // The changed-file check comes before any new file runs. The edited 0001 is reported, and 0003
    // is never applied, so its table does not exist.
    const QString refusal = runSync(migrate(pool, dir.path()));
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Migration 0001_first.sql was changed after it was applied")))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("new migration"))) << refusal.toStdString();
    EXPECT_EQ(database.scalar("select count(*) from pg_tables where tablename = 'm_third'"), QStringLiteral("0"));

    // Even a changed blank is a change; the original file passes again.
    writeFile(first, "create table public.m_first(id int); ");
    // A single trailing space is refused, so the comparison tolerates no whitespace. Restoring the
    // exact text lets the pending 0003 apply on its own.
    EXPECT_TRUE(runSync(migrate(pool, dir.path())).startsWith(QStringLiteral("Migration 0001_first.sql was changed")));
    writeFile(first, "create table public.m_first(id int);");
    EXPECT_EQ(runSync(migrate(pool, dir.path())), QStringLiteral("applied [0003_third.sql]"));
}

TEST(Migrations, ADatabaseFromBeforeChecksumsUpgradesAndIsGuardedFromThenOn)
{
    TestDatabase database;
    // As an older server left it: no checksum column.
    database.exec("create table public.lumivra_migrations (version text primary key,"
                  " applied_at timestamptz not null default now());"
                  "create table public.m_old(id int);"
                  "insert into public.lumivra_migrations(version) values ('0001_old.sql');");
    PgPool pool(database.url(), 1);
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("0001_old.sql"));
    writeFile(old, "create table public.m_old(id int);");
    writeFile(dir.filePath(QStringLiteral("0002_new.sql")), "create table public.m_new(id int);");
    // The old table gains a checksum column, and the recorded 0001_old.sql is not run again. Both
    // it and the new file end with a 64-digit lowercase hex checksum, the old one taken from its
    // file as it now reads.
    EXPECT_EQ(runSync(migrate(pool, dir.path())), QStringLiteral("applied [0002_new.sql]"));
    EXPECT_EQ(database.scalar("select count(*) from public.lumivra_migrations where checksum ~ '^[0-9a-f]{64}$'"),
              QStringLiteral("2"));
    // Once its checksum is recorded, the old file is guarded like any other, and an edit is
    // refused.
    writeFile(old, "create table public.m_old(id bigint);");
    EXPECT_TRUE(runSync(migrate(pool, dir.path())).startsWith(QStringLiteral("Migration 0001_old.sql was changed")));
}

// Row-level security is the server's access control: a table in public or
// storage without it would be open to every role its grants reach. Tables kept
// elsewhere (private, auth) have no row rules of their own; they are safe only
// while no client role is granted them.
TEST(Migrations, EveryTableHasRowRulesOrIsOutOfReachOfClientRoles)
{
    TestDatabase database;
    PgPool pool(database.url(), 1);
    // All bundled migrations run first; the checks below read the catalog they leave behind.
    ASSERT_TRUE(runSync(migrate(pool, QStringLiteral(":/migrations"))).startsWith(QStringLiteral("applied")));
    // Each where clause selects the offending relations. Relkind r and p are plain and partitioned
    // tables, v and m views and materialized views. The doubled backslash reaches SQL as pg\_%, so
    // the underscore is matched literally and excludes system schemas such as pg_toast.
    const struct {
        const char *what;
        const char *where;
    } checks[] = {
        {"public and storage tables without row-level security",
         "c.relkind in ('r', 'p') and n.nspname in ('public', 'storage') and not c.relrowsecurity"},
        {"other tables without row rules that a client role may use",
         "c.relkind in ('r', 'p', 'v', 'm') and not c.relrowsecurity"
         " and n.nspname not in ('public', 'storage', 'pg_catalog', 'information_schema')"
         " and n.nspname not like 'pg\\_%'"
         " and (has_table_privilege('anon', c.oid, 'select, insert, update, delete')"
         "   or has_table_privilege('authenticated', c.oid, 'select, insert, update, delete'))"},
    };
    for (const auto &check : checks) {
        // string_agg lists the offenders by qualified name, and coalesce turns no rows into an
        // empty string. The expected value is therefore empty, and a failure prints every
        // offender.
        EXPECT_EQ(database.scalar(QByteArray("select coalesce(string_agg(n.nspname || '.' || c.relname, ', ' order by 1), '')"
                                             " from pg_class c join pg_namespace n on n.oid = c.relnamespace where ") +
                                  check.where),
                  QString())
            << check.what;
    }
}

// A table's row rules travel with it: a migration that creates a table in
// public or storage also enables row-level security on it. (Files up to 0190 predate the rule; they
// are covered by the test above.)
TEST(Migrations, NewTablesEnableRowLevelSecurityInTheirOwnMigration)
{
    static const QRegularExpression kCreate(
        QStringLiteral(R"(create\s+table\s+(?:if\s+not\s+exists\s+)?((?:\w+\.)?\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    QDir dir(QStringLiteral(":/migrations"));
    const QStringList files = dir.entryList(QStringList(QStringLiteral("*.sql")), QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        // The first four characters are read as the file's number. Files numbered 190 or below are
        // skipped, and so are names that do not start with digits, because toInt gives 0 for them.
        if (file.left(4).toInt() <= 190) {
            continue;
        }
        QFile source(dir.filePath(file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QString sql = QString::fromUtf8(source.readAll());
        // Every create table in the file is checked, each against its own name.
        for (auto match = kCreate.globalMatch(sql); match.hasNext();) {
            const QString table = match.next().captured(1);
            // A qualified name's schema is lower-cased before comparing; an unqualified name
            // counts as public.
            const QString schema = table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 0, 0).toLower()
                                                                     : QStringLiteral("public");
            if (schema != QLatin1String("public") && schema != QLatin1String("storage")) {
                continue; // other schemas are not exposed to clients
            }
            const QString bare = table.section(QLatin1Char('.'), -1);
            // The enabling statement may appear anywhere in the same file, with or without "only"
            // and a schema prefix. The bare name is escaped so its characters match literally.
            const QRegularExpression enabled(
                QStringLiteral(R"(alter\s+table\s+(?:only\s+)?(?:\w+\.)?%1\s+enable\s+row\s+level\s+security)")
                    .arg(QRegularExpression::escape(bare)),
                QRegularExpression::CaseInsensitiveOption);
            EXPECT_TRUE(enabled.match(sql).hasMatch())
                << file.toStdString() << " creates " << table.toStdString()
                << " without enabling row level security on it";
        }
    }
}
