/*
 * Wraps server function calls so that every outcome other than a 200 answer becomes a thrown
 * `BackendError`. `requestPaymentPage` builds on this to also insist on an absolute "url".
 */
#include "features/shared/subscription/data/CheckoutCall.h"

#include "core/supabase/BackendError.h"
#include "core/supabase/FunctionError.h"
#include "core/supabase/Supabase.h"

#include <optional>

namespace lumivra {

QCoro::Task<QJsonObject> callFunctionOrFail(QString function, QJsonObject body, QString fallback)
{
    // The failure is collected and thrown only after the try block. So exactly one `BackendError`
    // leaves this function, whatever the catch path was.
    std::optional<BackendError> failure;
    QJsonObject answer;
    try {
        const QJsonValue payload(body);
        const FunctionResponse response = co_await supabase().functions().invoke(function, payload);
        answer = response.data.toObject();
        if (response.status != 200) {
            const QString text = answer.value(QLatin1String("error")).toString();
            failure.emplace(text.isEmpty() ? fallback : text, response.status);
        }
    } catch (const FunctionError &error) {
        QString text = error.errorText();
        if (text.isEmpty()) {
            // Status 0 means no answer arrived, so the error's own message describes it. A real
            // status without an "error" text uses `fallback`.
            text = error.status() == 0 ? error.message() : fallback;
        }
        failure.emplace(text, error.status());
    } catch (const BackendError &error) {
        failure.emplace(error.message(), error.status());
    }
    if (failure) {
        throw *failure;
    }
    co_return answer;
}

QCoro::Task<QUrl> requestPaymentPage(QString function, QJsonObject body, QString fallback)
{
    const QJsonObject answer = co_await callFunctionOrFail(function, body, fallback);
    const QUrl url(answer.value(QLatin1String("url")).toString(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        // The server did answer with 200, so that status is kept on the error, but the missing or
        // relative URL is reported with `fallback`.
        throw BackendError(fallback, 200);
    }
    co_return url;
}

} // namespace lumivra
