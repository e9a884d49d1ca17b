#pragma once

#include <QJsonObject>
#include <QString>

namespace lumivra {

// The signed-in account as the authentication service describes it.
struct AuthUser {
    QString id;
    QString email;
    QJsonObject raw; // every field the service sent (metadata, timestamps ...)

    static AuthUser fromJson(const QJsonObject &json);
    [[nodiscard]] QJsonObject toJson() const { return raw; }
    friend bool operator==(const AuthUser &a, const AuthUser &b) { return a.id == b.id && a.email == b.email; }
};

} // namespace lumivra
