/*
 * Runs one conversation. open and send both go through ask, which marks loading and calls the
 * Gemini client with the conversation, the language and the mode's persona. It then appends the
 * answer or records the failure. Each of these state changes emits changed.
 */
#include "features/student/nilo/data/AiChatSession.h"

#include "core/supabase/FailureText.h"
#include "features/student/nilo/data/GeminiClient.h"

#include <QPointer>

#include <optional>

namespace lumivra {

AiChatSession::AiChatSession(AiChatMode mode, QString language, QObject *parent)
    : QObject(parent), m_mode(std::move(mode)), m_language(std::move(language))
{
}

QCoro::Task<void> AiChatSession::open()
{
    // The opening turn is sent but never added to m_messages, so it is never shown and is left out
    // of later conversations.
    QList<ChatMessage> opening{ChatMessage::fromStudent(m_mode.opening)};
    co_await ask(std::move(opening), Failure::Opening);
}

bool AiChatSession::canSend(const QString &input) const
{
    return !m_loading && (!input.trimmed().isEmpty() || !m_pendingPhoto.isEmpty());
}

QCoro::Task<void> AiChatSession::send(QString input, QString photoOnlyText)
{
    if (!canSend(input)) {
        co_return;
    }
    const QString text = input.trimmed();
    m_messages.append(ChatMessage::fromStudent(text.isEmpty() ? photoOnlyText : text, m_pendingPhoto));
    m_pendingPhoto.clear();
    // A copy of the shown messages, including the new turn, is what gets sent as the conversation.
    const QList<ChatMessage> conversation = m_messages;
    co_await ask(conversation, Failure::Answer);
}

QCoro::Task<void> AiChatSession::ask(QList<ChatMessage> conversation, Failure failureKind)
{
    m_loading = true;
    m_failure = Failure::None;
    m_failureText.clear();
    emit changed();
    QPointer<AiChatSession> self(this);
    std::optional<ChatMessage> answer;
    QString failure;
    try {
        answer = co_await geminiClientProvider().send(std::move(conversation), m_language, m_mode.persona);
    } catch (...) {
        // Any exception becomes the server's error text, or an empty string when there is none;
        // the screen then falls back to a generic message.
        failure = failureTextOr(std::current_exception(), QString());
    }
    // The session may be deleted while the answer is awaited. Returning here keeps freed members
    // untouched.
    if (!self) {
        co_return;
    }
    if (answer) {
        m_messages.append(*answer);
    } else {
        m_failure = failureKind;
        m_failureText = failure;
    }
    m_loading = false;
    emit changed();
}

void AiChatSession::setPendingPhoto(QByteArray jpeg)
{
    m_pendingPhoto = std::move(jpeg);
    emit changed();
}

void AiChatSession::clearPendingPhoto()
{
    m_pendingPhoto.clear();
    emit changed();
}

} // namespace lumivra
