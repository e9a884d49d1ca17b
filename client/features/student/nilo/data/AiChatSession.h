#pragma once

#include "features/student/nilo/data/AiChatModes.h"
#include "features/student/nilo/data/ChatMessage.h"

#include <QList>
#include <QObject>

#include <qcoro/qcorotask.h>

namespace lumivra {

// One conversation with Nilo in one mode: the messages shown, a pending
// photo, whether an answer is awaited, and why the last call failed. Lives as
// long as its screen; nothing is stored.
class AiChatSession final : public QObject {
    Q_OBJECT
public:
    enum class Failure { None, Opening, Answer };

    AiChatSession(AiChatMode mode, QString language, QObject *parent = nullptr);

    [[nodiscard]] const AiChatMode &mode() const { return m_mode; }
    [[nodiscard]] const QList<ChatMessage> &messages() const { return m_messages; }
    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] const QByteArray &pendingPhoto() const { return m_pendingPhoto; }
    // Which call failed last (None after a success or a new send), and the
    // server's own "error" text for it, empty when it gave none.
    [[nodiscard]] Failure failure() const { return m_failure; }
    [[nodiscard]] const QString &failureText() const { return m_failureText; }

    // Sends the hidden opening message; Nilo's answer becomes the first message.
    QCoro::Task<void> open();
    // Whether send(input) would send anything now.
    [[nodiscard]] bool canSend(const QString &input) const;
    // Appends the student's turn (the trimmed input, or `photoOnlyText` with only
    // a photo) with the pending photo, then asks for Nilo's answer with every
    // shown message. Does nothing while loading or with nothing to send.
    QCoro::Task<void> send(QString input, QString photoOnlyText);
    void setPendingPhoto(QByteArray jpeg);
    void clearPendingPhoto();

signals:
    void changed();

private:
    QCoro::Task<void> ask(QList<ChatMessage> conversation, Failure failureKind);

    AiChatMode m_mode;
    QString m_language;
    QList<ChatMessage> m_messages;
    QByteArray m_pendingPhoto;
    bool m_loading = false;
    Failure m_failure = Failure::None;
    QString m_failureText;
};

} // namespace lumivra
