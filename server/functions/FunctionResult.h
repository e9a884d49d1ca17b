#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <stdexcept>

namespace lumivra::functions {

// What a server function answers: a status and a JSON body. The client counts
// only 200 as success; every failure carries {"error": "<readable text>"}.
struct FunctionResult {
    int status = 200;
    QJsonValue body = QJsonObject();
    int retryAfterSeconds = 0; // > 0: sent as Retry-After (with 429)

    static FunctionResult ok(QJsonValue body = QJsonObject()) { return {200, std::move(body)}; }
    static FunctionResult error(int status, const QString &message)
    {
        return {status, QJsonObject{{QStringLiteral("error"), message}}};
    }
};

// Thrown from a handler to answer {"error": message} with `status` (a non-2xx code).
class FunctionError : public std::runtime_error {
public:
    FunctionError(int status, QString message, int retryAfterSeconds = 0)
        : std::runtime_error(message.toStdString()), status(status), message(std::move(message)),
          retryAfterSeconds(retryAfterSeconds)
    {
    }

    int status;
    QString message;
    int retryAfterSeconds;
};

} // namespace lumivra::functions
