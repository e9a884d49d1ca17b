/*
 * Turns any exception into display text: a BackendError's own message, another std::exception's
 * what(), "Unknown error" for non-standard throws, and empty text for a null pointer.
 */
#include "core/supabase/BackendError.h"

namespace lumivra {

QString errorMessage(const std::exception &error)
{
    if (const auto *backend = dynamic_cast<const BackendError *>(&error)) {
        return backend->message();
    }
    return QString::fromUtf8(error.what());
}

QString errorMessage(std::exception_ptr error)
{
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return errorMessage(e);
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace lumivra
