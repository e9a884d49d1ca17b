#pragma once

#include "db/PgConnection.h"
#include "support/TestDatabase.h"

#include <QString>

#include <memory>
#include <ostream>

namespace lumivra::testing {

// Who runs a statement: an anonymous visitor or a signed-in user.
struct Persona {
    QString name;
    QString userId; // empty for the anonymous visitor

    static Persona anonymous() { return {QStringLiteral("anonymous"), {}}; }
    [[nodiscard]] bool isAnonymous() const { return userId.isEmpty(); }
};

// The result of one statement run as a persona.
struct Outcome {
    bool ok = false;
    QString sqlState;
    QString message;
    db::PgResult result;

    [[nodiscard]] qint64 affected() const { return ok ? result.affected() : 0; }
    [[nodiscard]] int rows() const { return ok ? result.rows() : 0; }
    [[nodiscard]] QString text(int row = 0, int column = 0) const { return result.text(row, column); }
};

// A fresh database with every migration applied, and one superuser connection
// to it. Statements run either as the superuser (set-up) or, inside their own
// transaction, as a persona: the request role plus its JWT claims, exactly as
// the service runs a request.
class PersonaSession final {
public:
    PersonaSession();
    ~PersonaSession();

    [[nodiscard]] TestDatabase &database() { return m_database; }

    // Runs as the superuser; throws db::DbError on failure.
    db::PgResult admin(const QByteArray &sql, const db::PgParams &params = {});
    QString adminScalar(const QByteArray &sql, const db::PgParams &params = {});

    // Runs `sql` as the persona in one transaction. `setup` runs first, as the
    // superuser, in the same transaction. The transaction commits only when
    // `commit` is true and the statement succeeded.
    Outcome as(const Persona &persona, const QByteArray &sql, const db::PgParams &params = {},
               bool commit = true, const QByteArray &setup = {});
    // The same, always rolled back: for probing what a persona may do.
    Outcome probe(const Persona &persona, const QByteArray &sql, const db::PgParams &params = {},
                  const QByteArray &setup = {})
    {
        return as(persona, sql, params, false, setup);
    }

    // Whether the persona may do it, probed and rolled back: a select must
    // return a row, a write must change one. `why` gets the refusal, if any.
    bool allows(const Persona &persona, const QByteArray &sql, const QByteArray &setup = {}, QString *why = nullptr)
    {
        const Outcome outcome = probe(persona, sql, {}, setup);
        if (why != nullptr) {
            *why = outcome.message;
        }
        return outcome.ok && (sql.startsWith("select") ? outcome.rows() > 0 : outcome.affected() > 0);
    }

    // A sign-in account (auth.users) without a profile.
    QString createUser(const QString &email);
    // A sign-in account with a profile of that role.
    Persona createPersona(const QString &name, const QString &role);

private:
    TestDatabase m_database;
    std::unique_ptr<db::PgConnection> m_connection;
};

} // namespace lumivra::testing

// Readable QString values in test failure messages.
inline void PrintTo(const QString &value, std::ostream *out)
{
    *out << '"' << value.toStdString() << '"';
}
