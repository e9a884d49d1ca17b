#pragma once

#include <QString>

#include <stdexcept>

namespace lumivra::db {

// A failed statement or connection. `sqlState` is PostgreSQL's five-character
// code ("23505", "42501", "P0001", ...); empty for connection failures.
class DbError : public std::runtime_error {
public:
    DbError(QString sqlState, QString message, QString detail = {}, QString hint = {});

    QString sqlState;
    QString message;
    QString detail;
    QString hint;
};

} // namespace lumivra::db
