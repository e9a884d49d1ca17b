/*
 * Calls a named backend function with a JSON body and turns its answer into a payment-page
 * address. Every failure ends up as one BackendError, whose text is the server's, the call's own,
 * or the caller's fallback.
 */
#include "features/shared/subscription/CheckoutCall.h"

#include "core/supabase/BackendError.h"
#include "core/supabase/FunctionError.h"
#include "core/supabase/Supabase.h"

#include <optional>

namespace lumivra {

QCoro::Task<QUrl> checkoutAddress(QString function, QJsonObject body, QString fallback)
{
    std::optional<BackendError> failure;
    QUrl url;
    try {
        const QJsonValue payload(body);
        const FunctionResponse response = co_await supabase().functions().invoke(function, payload);
        const QJsonObject answer = response.data.toObject();
        url = QUrl(answer.value(QLatin1String("url")).toString());
        if (response.status != 200 || !url.isValid() || url.isEmpty()) {
            const QString text = answer.value(QLatin1String("error")).toString();
            // Example: status 402 with no "error" text fails with the fallback and 402. A 200
            // whose "url" is missing or invalid fails too, with 200.
            failure.emplace(text.isEmpty() ? fallback : text, response.status);
        }
    } catch (const FunctionError &error) {
        const QString text = error.errorText();
        failure.emplace(error.status() == 0 ? error.message() : (text.isEmpty() ? fallback : text), error.status());
    } catch (const BackendError &error) {
        failure.emplace(error.message(), error.status());
    }
    if (failure) {
        throw *failure;
    }
    co_return url;
}

} // namespace lumivra
