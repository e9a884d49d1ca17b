#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedLayout;

namespace lumivra {

namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// The free-hour request: name, e-mail, phone, a parent's child, message;
// "Send", then the thanks view with "OK". A signed-in user (not a test run)
// finds name and e-mail filled in.
class CoachingInquiryForm final : public QWidget {
    Q_OBJECT
public:
    explicit CoachingInquiryForm(QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *nameField() const { return m_name; }
    [[nodiscard]] QLineEdit *emailField() const { return m_email; }
    [[nodiscard]] QLineEdit *phoneField() const { return m_phone; }
    [[nodiscard]] QPlainTextEdit *messageField() const { return m_message; }
    [[nodiscard]] QComboBox *childField() const { return m_child; }
    [[nodiscard]] widgets::ErrorLine *failureLine() const { return m_failure; }
    [[nodiscard]] bool thanksShown() const;

    QCoro::Task<void> send();

Q_SIGNALS:
    void finished();

private:
    void showChildren();

    QStackedLayout *m_pages;
    QLineEdit *m_name;
    QLineEdit *m_email;
    QLineEdit *m_phone;
    QComboBox *m_child = nullptr;
    QPlainTextEdit *m_message;
    widgets::ErrorLine *m_failure;
    widgets::BusyButton *m_send;
    bool m_sending = false;
};

} // namespace lumivra
