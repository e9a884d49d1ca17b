#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// Sends suggestions-box messages through "submit-suggestion" (stateless).
class SuggestionsRepository final {
public:
    // Whether `message` has anything to send once trimmed.
    [[nodiscard]] static bool isSendable(const QString &message);

    // Sends the trimmed `message`. A blank message is never sent (std::invalid_argument).
    // Only status 200 counts as sent; any other outcome fails with a BackendError carrying the
    // answer's "error" text, empty when it gave none (the screen then shows its own fall-back).
    [[nodiscard]] QCoro::Task<void> submit(QString message) const;
};

const SuggestionsRepository &suggestionsRepositoryProvider();

} // namespace lumivra
