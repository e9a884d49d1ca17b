#pragma once

#include <QJsonValue>

namespace lumivra {

// A server function's answer with a status from 200 to 299 and its decoded body
// (JSON when the body is JSON, else the text; null when empty).
struct FunctionResponse {
    int status = 0;
    QJsonValue data;
};

} // namespace lumivra
