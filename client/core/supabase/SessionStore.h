#pragma once

#include "core/supabase/AuthSession.h"

#include <QString>

#include <optional>

namespace lumivra {

// Keeps the session in one file that only the owner may read or write, so a
// restart finds the user signed in. An empty path keeps nothing.
class SessionStore final {
public:
    explicit SessionStore(QString filePath) : m_filePath(std::move(filePath)) {}

    [[nodiscard]] std::optional<AuthSession> load(qint64 nowSeconds) const;
    void save(const AuthSession &session) const;
    void clear() const;
    [[nodiscard]] const QString &filePath() const { return m_filePath; }

private:
    QString m_filePath;
};

} // namespace lumivra
