/*
 * Turns account-operation failures into display text by rethrowing the stored exception and
 * catching it by type, and reads refusals out of "delete-account" answers.
 */
#include "core/auth/AccountFailure.h"

#include "core/supabase/AuthError.h"
#include "core/supabase/BackendError.h"

#include <QJsonObject>

namespace lumivra {

QString authFailureMessage(std::exception_ptr error, const QString &fallback)
{
    try {
        // Rethrowing is how the exception_ptr's type is inspected; any other type, or an AuthError
        // without a usable message, falls through to the fallback.
        std::rethrow_exception(error);
    } catch (const AuthError &auth) {
        // Status 0: the service never answered, or the client made the error up itself.
        if (auth.status() != 0 && !auth.message().trimmed().isEmpty()) {
            return auth.message();
        }
    } catch (...) {
    }
    return fallback;
}

std::optional<QString> deleteAccountRefusal(const FunctionResponse &response, const QString &fallback)
{
    if (response.status == 200) {
        return std::nullopt;
    }
    // Any status but 200 counts as a refusal; a body that is not an object, or has no "error"
    // text, gives the fallback.
    const QString text = response.data.isObject()
                             ? response.data.toObject().value(QLatin1String("error")).toString()
                             : QString();
    return text.trimmed().isEmpty() ? fallback : text;
}

QString deleteAccountFailureMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DeleteAccountRefused &refused) {
        return refused.message();
    } catch (...) {
    }
    return errorMessage(error);
}

} // namespace lumivra
