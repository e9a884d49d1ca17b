#pragma once

#include "http/HttpResponse.h"

namespace lumivra::storage {

// The error body of the storage API: {"statusCode": "404", "error": "not_found", "message": "Object not found"}.
http::HttpResponse storageError(int status, const QString &error, const QString &message);

} // namespace lumivra::storage
