/*
 * Calls a backend function and returns its data only on status 200. Any other status,
 * FunctionError or BackendError is thrown again as a plain BackendError with the status and, where
 * known, the error text.
 */
#include "core/supabase/StrictFunctionCall.h"

#include "core/supabase/BackendError.h"
#include "core/supabase/FunctionError.h"
#include "core/supabase/Supabase.h"

#include <optional>

namespace lumivra {

QCoro::Task<QJsonValue> invokeExpecting200(QString name, QJsonObject body)
{
    std::optional<BackendError> failure;
    QJsonValue answer;
    try {
        const QJsonValue payload(body);
        const FunctionResponse response = co_await supabase().functions().invoke(name, payload);
        answer = response.data;
        if (response.status != 200) {
            const QString text = response.data.toObject().value(QLatin1String("error")).toString();
            failure.emplace(text, response.status);
        }
    } catch (const FunctionError &error) {
        const QString text = error.errorText();
        failure.emplace(text, error.status());
    } catch (const BackendError &error) {
        failure.emplace(QString(), error.status());
    }
    // The throw comes after the try block, so the rebuilt error is not caught again by the
    // BackendError handler above.
    if (failure) {
        throw *failure;
    }
    co_return answer;
}

} // namespace lumivra
