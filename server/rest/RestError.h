#pragma once

#include "http/HttpResponse.h"

#include <QJsonValue>
#include <QString>

#include <exception>

namespace lumivra::db {
class DbError;
}

namespace lumivra::rest {

// A refusal in PostgREST's shape: {code, message, details, hint} with a status.
class RestError : public std::exception {
public:
    RestError(int status, QString code, QString message, QJsonValue details = QJsonValue::Null,
              QJsonValue hint = QJsonValue::Null);

    // A malformed query string or header (PGRST100, 400).
    static RestError parse(const QString &message, const QString &details = {});
    // A malformed request body (PGRST102, 400).
    static RestError body(const QString &message);
    // A column the relation does not have (42703, 400).
    static RestError unknownColumn(const QString &table, const QString &column);
    // A table or view that is not exposed (42P01, 404).
    static RestError unknownTable(const QString &table);
    // Maps a PostgreSQL error to PostgREST's status; `anonymous` decides 401 vs 403 for 42501.
    static RestError fromDatabase(const db::DbError &error, bool anonymous);
    // Status of a PostgreSQL error code, as PostgREST answers it.
    static int statusFor(const QString &sqlState, bool anonymous);

    [[nodiscard]] http::HttpResponse toResponse() const;
    [[nodiscard]] const char *what() const noexcept override { return "REST request refused"; }

    int status;
    QString code;
    QString message;
    QJsonValue details;
    QJsonValue hint;
};

} // namespace lumivra::rest
