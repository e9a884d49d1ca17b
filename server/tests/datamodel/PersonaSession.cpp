/*
 * Gives tests synchronous access to a migrated database over one shared connection. The
 * constructor opens that connection and applies the migrations. Superuser calls run directly on
 * the connection. Persona calls go through `runAs`, which wraps one statement in a transaction
 * that switches role and sets JWT claims before running it. Every coroutine is driven to
 * completion with `runSync`, so calls on a session run one after another on the same connection.
 * `createPersona` builds a sign-in account and then its profile.
 */
#include "PersonaSession.h"

#include "db/DbError.h"
#include "db/Migrator.h"

#include "CoroSync.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace lumivra::testing {

namespace {

// Anonymous gives `{"role":"anon"}`. A user gives `{"sub":<id>,"role":"authenticated"}`, written
// as compact JSON.
QByteArray claimsFor(const Persona &persona)
{
    QJsonObject claims;
    if (persona.isAnonymous()) {
        claims.insert(QStringLiteral("role"), QStringLiteral("anon"));
    } else {
        claims.insert(QStringLiteral("sub"), persona.userId);
        claims.insert(QStringLiteral("role"), QStringLiteral("authenticated"));
    }
    return QJsonDocument(claims).toJson(QJsonDocument::Compact);
}

// The arguments are taken by value, so copies live in the coroutine frame and stay valid across
// each `co_await`.
QCoro::Task<Outcome> runAs(db::PgConnection *connection, Persona persona, QByteArray sql, db::PgParams params,
                           bool commit, QByteArray setup)
{
    Outcome outcome;
    std::optional<db::DbError> failure;
    // `begin` runs outside the `try`, so a failure to start the transaction propagates to the
    // caller instead of becoming an `Outcome`.
    co_await connection->execScript(QByteArrayLiteral("begin"));
    try {
        if (!setup.isEmpty()) {
            // The setup script runs before the role switch, so it still runs as the superuser but
            // inside the same transaction.
            co_await connection->execScript(setup);
        }
        // `set local` and the `true` third argument of `set_config` both expire when the
        // transaction ends. The connection then returns to the superuser with no claims for the
        // next `admin` call.
        co_await connection->execScript(persona.isAnonymous() ? QByteArrayLiteral("set local role anon")
                                                              : QByteArrayLiteral("set local role authenticated"));
        co_await connection->exec(QByteArrayLiteral("select set_config('request.jwt.claims', $1, true)"),
                                  db::params(claimsFor(persona)));
        outcome.result = co_await connection->exec(sql, params);
        outcome.ok = true;
    } catch (const db::DbError &error) {
        failure = error;
    }
    if (failure) {
        outcome.sqlState = failure->sqlState;
        outcome.message = failure->message;
    }
    // The transaction commits only on success when `commit` is set. A statement that threw leaves
    // the transaction aborted, so rollback is the only way to close it.
    co_await connection->execScript(outcome.ok && commit ? QByteArrayLiteral("commit")
                                                         : QByteArrayLiteral("rollback"));
    co_return outcome;
}

QCoro::Task<std::unique_ptr<db::PgConnection>> openMigrated(QByteArray url)
{
    auto connection = co_await db::PgConnection::open(url);
    co_await db::applyMigrations(*connection);
    co_return connection;
}

} // namespace

// `m_database` is declared before `m_connection`, so it is constructed first and its URL is ready
// here.
PersonaSession::PersonaSession()
    : m_connection(runSync(openMigrated(m_database.url())))
{
}

PersonaSession::~PersonaSession() = default;

db::PgResult PersonaSession::admin(const QByteArray &sql, const db::PgParams &params)
{
    return runSync(m_connection->exec(sql, params));
}

QString PersonaSession::adminScalar(const QByteArray &sql, const db::PgParams &params)
{
    const db::PgResult result = admin(sql, params);
    // An empty result set yields an empty `QString`, not an error.
    return result.rows() > 0 ? result.text(0, 0) : QString();
}

Outcome PersonaSession::as(const Persona &persona, const QByteArray &sql, const db::PgParams &params, bool commit,
                           const QByteArray &setup)
{
    return runSync(runAs(m_connection.get(), persona, sql, params, commit, setup));
}

QString PersonaSession::createUser(const QString &email)
{
    // Every account gets the same password, hashed with bcrypt at cost 4 through pgcrypto's
    // `crypt` and `gen_salt`. The new id is returned as text.
    return adminScalar("insert into auth.users (email, encrypted_password) "
                       "values ($1, public.crypt('password1', public.gen_salt('bf', 4))) returning id",
                       db::params(email));
}

Persona PersonaSession::createPersona(const QString &name, const QString &role)
{
    const QString id = createUser(name.toLower() + QStringLiteral("@example.test"));
    admin("insert into public.profiles (id, role, display_name, email) values ($1, $2, $3, $4)",
          db::params(id, role, name, name.toLower() + QStringLiteral("@example.test")));
    return {name, id};
}

} // namespace lumivra::testing
