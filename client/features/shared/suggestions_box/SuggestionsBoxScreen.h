/*
 * Declares the suggestions box widget, which holds a plain-text message field, an error line and a
 * busy send button, each reachable through a getter. It also keeps a sending flag, read through
 * isSending(), that starts false. send() is a coroutine task, and setSending() is the private
 * switch for that flag.
 */
#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace lumivra {

namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// A free-text box whose message goes to the team through "submit-suggestion".
class SuggestionsBoxScreen final : public QWidget {
    Q_OBJECT
public:
    explicit SuggestionsBoxScreen(QWidget *parent = nullptr);

    [[nodiscard]] QPlainTextEdit *messageField() const { return m_message; }
    [[nodiscard]] widgets::BusyButton *sendButton() const { return m_send; }
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_error; }
    [[nodiscard]] bool isSending() const { return m_sending; }

    QCoro::Task<void> send();

private:
    void setSending(bool sending);

    QPlainTextEdit *m_message;
    widgets::ErrorLine *m_error;
    widgets::BusyButton *m_send;
    bool m_sending = false;
};

} // namespace lumivra
