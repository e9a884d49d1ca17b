#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct pg_result;

namespace lumivra::db {

// Owns one result of a finished statement. Values are read in text format.
class PgResult final {
public:
    PgResult() = default;
    explicit PgResult(pg_result *result);

    [[nodiscard]] int rows() const;
    [[nodiscard]] int columns() const;
    [[nodiscard]] int column(const char *name) const; // -1 when absent
    [[nodiscard]] QString columnName(int column) const;
    [[nodiscard]] bool isNull(int row, int column) const;
    [[nodiscard]] QByteArray raw(int row, int column) const;
    [[nodiscard]] QString text(int row, int column) const;
    [[nodiscard]] qint64 integer(int row, int column) const;
    [[nodiscard]] bool boolean(int row, int column) const;
    // Number of rows touched by INSERT/UPDATE/DELETE.
    [[nodiscard]] qint64 affected() const;

private:
    std::shared_ptr<pg_result> m_result;
};

} // namespace lumivra::db
