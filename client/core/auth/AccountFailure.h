#pragma once

#include "core/supabase/FunctionResponse.h"

#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>

namespace lumivra {

// The message a form shows when an account operation failed: the
// authentication service's own answer when it gave one (wrong credentials, an
// e-mail already registered, a rejected password), else `fallback` (no
// network, a failing server function, a sign-up answer without a user).
QString authFailureMessage(std::exception_ptr error, const QString &fallback);

// A "delete-account" answer in 2xx other than 200: the body's "error" text when
// present, else `fallback`. Nothing for 200.
std::optional<QString> deleteAccountRefusal(const FunctionResponse &response, const QString &fallback);

// Thrown for a refusal found by deleteAccountRefusal.
class DeleteAccountRefused final : public std::runtime_error {
public:
    explicit DeleteAccountRefused(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    [[nodiscard]] const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The message the delete screen shows: the refusal's text, else the error's own text.
QString deleteAccountFailureMessage(std::exception_ptr error);

} // namespace lumivra
