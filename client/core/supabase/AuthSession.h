#pragma once

#include "core/supabase/AuthUser.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumivra {

// A signed-in session: the bearer token sent with every request, the token
// that renews it, and when it expires (seconds since the epoch).
struct AuthSession {
    QString accessToken;
    QString refreshToken;
    QString tokenType = QStringLiteral("bearer");
    qint64 expiresIn = 0;
    qint64 expiresAt = 0;
    AuthUser user;

    // Reads a session answer of the authentication service; nothing when it is not one.
    static std::optional<AuthSession> fromJson(const QJsonObject &json, qint64 nowSeconds);
    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] bool expiresWithin(qint64 seconds, qint64 nowSeconds) const
    {
        return expiresAt > 0 && expiresAt - nowSeconds <= seconds;
    }
    friend bool operator==(const AuthSession &a, const AuthSession &b)
    {
        return a.accessToken == b.accessToken && a.refreshToken == b.refreshToken && a.user == b.user;
    }
};

} // namespace lumivra
