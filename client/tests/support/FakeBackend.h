#pragma once

#include "support/FakeHttpServer.h"

#include <QJsonObject>

namespace lumivra::testing {

// A session answer of the authentication service for `userId`.
QByteArray sessionJson(const QString &userId, qint64 expiresIn = 3600, const QString &accessToken = QStringLiteral("access-1"),
                       const QString &refreshToken = QStringLiteral("refresh-1"));
QByteArray toJson(const QJsonObject &object);

} // namespace lumivra::testing
