/*
 * Uses the failure's message unless it is blank after trimming, else the caller's fallback.
 */
#include "core/supabase/FailureText.h"

#include "core/supabase/BackendError.h"

namespace lumivra {

QString failureTextOr(std::exception_ptr error, const QString &fallback)
{
    const QString text = errorMessage(error);
    return text.trimmed().isEmpty() ? fallback : text;
}

} // namespace lumivra
