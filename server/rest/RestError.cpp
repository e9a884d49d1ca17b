/*
 * Builds RestError values, the REST API's error body, and maps PostgreSQL SQL states to HTTP
 * statuses. The factories fix the status and code for errors found in the request. fromDatabase
 * turns a DbError into one through statusFor, and toResponse sends the four fields as JSON with
 * the stored status.
 */
#include "rest/RestError.h"

#include "db/DbError.h"

#include <QJsonObject>

namespace lumivra::rest {

RestError::RestError(int status, QString code, QString message, QJsonValue details, QJsonValue hint)
    : status(status), code(std::move(code)), message(std::move(message)), details(std::move(details)),
      hint(std::move(hint))
{
}

RestError RestError::parse(const QString &message, const QString &details)
{
    // An empty details string becomes JSON null rather than "".
    return RestError(400, QStringLiteral("PGRST100"), message,
                     details.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(details));
}

RestError RestError::body(const QString &message)
{
    return RestError(400, QStringLiteral("PGRST102"), message);
}

RestError RestError::unknownColumn(const QString &table, const QString &column)
{
    return RestError(400, QStringLiteral("42703"),
                     QStringLiteral("column %1.%2 does not exist").arg(table, column));
}

RestError RestError::unknownTable(const QString &table)
{
    return RestError(404, QStringLiteral("42P01"), QStringLiteral("relation \"public.%1\" does not exist").arg(table));
}

// Exact states are checked first, then PTnnn statuses, then class prefixes in table order. A
// prefix placed earlier wins, so 57P01 gives 503 before "57" could give 500.
int RestError::statusFor(const QString &state, bool anonymous)
{
    if (state == QLatin1String("42501")) {
        // Insufficient privilege: 401 for anonymous callers, 403 for signed-in ones.
        return anonymous ? 401 : 403;
    }
    if (state == QLatin1String("23503") || state == QLatin1String("23505")) {
        return 409;
    }
    if (state == QLatin1String("25006")) {
        return 405; // a write inside a read-only (GET) request
    }
    if (state == QLatin1String("P0001")) {
        return 400;
    }
    if (state == QLatin1String("42883") || state == QLatin1String("42P01")) {
        return 404;
    }
    // PT404 gives 404. PT999 fails the range check and PTabc fails the number check; both fall
    // through to the final 400.
    if (state.startsWith(QLatin1String("PT")) && state.size() == 5) {
        bool ok = false;
        const int status = state.mid(2).toInt(&ok);
        if (ok && status >= 100 && status <= 599) {
            return status; // raise ... using errcode = 'PT404' picks the status
        }
    }
    static const struct {
        const char *prefix;
        int status;
    } kClasses[] = {{"08", 503}, {"09", 500}, {"0L", 403}, {"0P", 403}, {"23", 400}, {"22", 400},
                    {"25", 500}, {"28", 403}, {"2D", 500}, {"38", 500}, {"39", 500}, {"3B", 500},
                    {"40", 500}, {"53", 503}, {"54", 413}, {"55", 500}, {"57P", 503}, {"57", 500}, {"58", 500},
                    {"F0", 500}, {"HV", 500}, {"P0", 500}, {"XX", 500}, {"42", 400}};
    // The first matching prefix wins. "42" comes last, and 42883 and 42P01 were already answered
    // with 404.
    for (const auto &entry : kClasses) {
        if (state.startsWith(QLatin1String(entry.prefix))) {
            return entry.status;
        }
    }
    // An empty state gives 503, and any unlisted state gives 400.
    return state.isEmpty() ? 503 : 400;
}

RestError RestError::fromDatabase(const db::DbError &error, bool anonymous)
{
    const QJsonValue details = error.detail.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(error.detail);
    const QJsonValue hint = error.hint.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(error.hint);
    // Connection-class and shutdown states skip statusFor, and the server's message, detail and
    // hint are not sent.
    if (error.sqlState.isEmpty() || error.sqlState.startsWith(QLatin1String("08"))
        || error.sqlState.startsWith(QLatin1String("57P"))) {
        // Connection trouble (or the database shutting down): say so without the server's internals.
        return RestError(503, QStringLiteral("PGRST000"), QStringLiteral("Database connection error. Retrying the connection."));
    }
    // Otherwise the SQL state itself becomes the code, and the server's message, detail and hint
    // pass through.
    return RestError(statusFor(error.sqlState, anonymous), error.sqlState, error.message, details, hint);
}

http::HttpResponse RestError::toResponse() const
{
    // All four keys are present; unset details and hint are JSON null.
    QJsonObject object{{QStringLiteral("code"), code},
                       {QStringLiteral("message"), message},
                       {QStringLiteral("details"), details},
                       {QStringLiteral("hint"), hint}};
    return http::HttpResponse::json(status, object);
}

} // namespace lumivra::rest
