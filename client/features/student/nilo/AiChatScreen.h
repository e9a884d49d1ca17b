#pragma once

#include "features/student/nilo/data/AiChatModes.h"
#include "features/student/nilo/data/ChatMessage.h"

#include <QFrame>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QImage;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace lumivra {

class AiChatSession;

namespace widgets {
class ErrorLine;
} // namespace widgets

// One turn of the chat: the student's at the right on the link colour, Nilo's
// at the left on white; a photo, the text, and Nilo's reference picture with
// its caption.
class MessageBubble final : public QFrame {
    Q_OBJECT
public:
    MessageBubble(const ChatMessage &message, QWidget *parent = nullptr);
    [[nodiscard]] bool isFromStudent() const { return m_fromStudent; }
    [[nodiscard]] QLabel *textLabel() const { return m_text; }
    [[nodiscard]] QLabel *pictureCaption() const { return m_caption; }
    // At most `width` wide, and as wide as its text needs up to that.
    void fitTo(int width);

private:
    QCoro::Task<void> loadPicture(QString url);

    bool m_fromStudent;
    QLabel *m_text;
    QLabel *m_picture = nullptr;
    QLabel *m_caption = nullptr;
};

// A white pill at the left holding a small spinner, while Nilo writes.
class TypingIndicator final : public QFrame {
    Q_OBJECT
public:
    explicit TypingIndicator(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_timer;
    int m_angle = 0;
};

// Nilo's chat in one mode: opens with the mode's hidden opening message and
// shows Nilo's answer first; the student types (Enter sends) and may attach a photo.
class AiChatScreen final : public QWidget {
    Q_OBJECT
public:
    AiChatScreen(const AiChatMode &mode, QWidget *parent = nullptr);

    [[nodiscard]] AiChatSession &session() const { return *m_session; }
    [[nodiscard]] QPlainTextEdit *input() const { return m_input; }
    [[nodiscard]] QToolButton *sendButton() const { return m_send; }
    [[nodiscard]] QToolButton *photoButton() const { return m_photo; }
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_error; }
    [[nodiscard]] QList<MessageBubble *> bubbles() const;
    [[nodiscard]] bool isTypingShown() const;

    // What the send button and the Enter key do.
    QCoro::Task<void> send();
    // The picked photo, re-encoded as a JPEG at quality 85, becomes the pending photo.
    void attachPhoto(const QImage &image);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void pickPhoto();
    void fitInput();
    void scrollToEnd();

    AiChatSession *m_session;
    QScrollArea *m_scroll;
    QVBoxLayout *m_list;
    TypingIndicator *m_typing;
    widgets::ErrorLine *m_error;
    QWidget *m_pending;
    QLabel *m_pendingThumb;
    QToolButton *m_photo;
    QPlainTextEdit *m_input;
    QToolButton *m_send;
    int m_shown = 0;
};

} // namespace lumivra
