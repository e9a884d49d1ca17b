/*
 * Checks a suggestion and posts it as {"message": text} to the "submit-suggestion" function, and
 * provides one shared stateless repository instance.
 */
#include "features/shared/suggestions_box/data/SuggestionsRepository.h"

#include "core/supabase/StrictFunctionCall.h"

#include <stdexcept>

namespace lumivra {

bool SuggestionsRepository::isSendable(const QString &message) { return !message.trimmed().isEmpty(); }

QCoro::Task<void> SuggestionsRepository::submit(QString message) const
{
    // The text is trimmed before the check and before sending, so "  hi  " goes out as "hi".
    const QString text = message.trimmed();
    if (text.isEmpty()) {
        throw std::invalid_argument("A suggestion needs some text.");
    }
    QJsonObject body;
    body.insert(QStringLiteral("message"), text);
    co_await invokeExpecting200(QStringLiteral("submit-suggestion"), body);
}

const SuggestionsRepository &suggestionsRepositoryProvider()
{
    // A function-local static, so every caller shares one instance that is created on first use.
    static const SuggestionsRepository repository;
    return repository;
}

} // namespace lumivra
