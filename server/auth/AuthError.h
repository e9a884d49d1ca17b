#pragma once

#include <QString>

#include <stdexcept>

namespace lumivra::auth {

// A refused account operation with a message the user may read unchanged.
// `errorCode` is the machine-readable code of the /auth/v1 error body
// ("invalid_credentials", "user_already_exists", "weak_password", ...).
class AuthError : public std::runtime_error {
public:
    AuthError(int status, QString errorCode, QString message)
        : std::runtime_error(message.toStdString()), status(status), errorCode(std::move(errorCode)),
          message(std::move(message))
    {
    }

    int status;
    QString errorCode;
    QString message;
};

} // namespace lumivra::auth
