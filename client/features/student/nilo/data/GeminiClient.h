#pragma once

#include "features/student/nilo/data/ChatMessage.h"

#include <QList>

#include <qcoro/qcorotask.h>

namespace lumivra {

// Nilo's relay, the server function "gemini-proxy" (stateless).
class GeminiClient final {
public:
    // Nilo's next turn for `messages` (in order) in `language` and the mode
    // `persona`. Fails with a BackendError carrying the server's "error" text,
    // empty when it gave none.
    [[nodiscard]] QCoro::Task<ChatMessage> send(QList<ChatMessage> messages, QString language, QString persona) const;
    // The bytes of a reference picture at `url`; empty when it cannot be had.
    [[nodiscard]] QCoro::Task<QByteArray> fetchPicture(QString url) const;
};

const GeminiClient &geminiClientProvider();

} // namespace lumivra
