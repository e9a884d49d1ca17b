#pragma once

#include "core/supabase/BackendError.h"

namespace lumivra {

// A failure of a table read/write or remote procedure: the database's message
// and code (for example "PGRST116" when a single row was asked for and there
// was not exactly one), with details and hint when the backend gave them.
class PostgrestError final : public BackendError {
public:
    PostgrestError(QString message, QString code, int status, QString details = {}, QString hint = {})
        : BackendError(std::move(message), status, std::move(code)), m_details(std::move(details)),
          m_hint(std::move(hint))
    {
    }

    [[nodiscard]] const QString &details() const { return m_details; }
    [[nodiscard]] const QString &hint() const { return m_hint; }

private:
    QString m_details;
    QString m_hint;
};

} // namespace lumivra
