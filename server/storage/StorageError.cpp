/*
 * Builds the storage API's error response: a JSON body with the status repeated as a string under
 * statusCode, plus the error code and message.
 */
#include "storage/StorageError.h"

#include <QJsonObject>

namespace lumivra::storage {

http::HttpResponse storageError(int status, const QString &error, const QString &message)
{
    return http::HttpResponse::json(status, QJsonObject{{QStringLiteral("statusCode"), QString::number(status)},
                                                        {QStringLiteral("error"), error},
                                                        {QStringLiteral("message"), message}});
}

} // namespace lumivra::storage
