/*
 * Declares the labelled text field. Its accessors pass straight through to the inner line edit,
 * which callers reach through edit() for validators and signals.
 */
#pragma once

#include <QLineEdit>
#include <QWidget>

#include <optional>

class QLabel;

namespace lumivra {

// A labelled text field with its validation message underneath (hidden while valid).
class FormField final : public QWidget {
    Q_OBJECT
public:
    explicit FormField(const QString &label, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *edit() const { return m_edit; }
    [[nodiscard]] QString text() const { return m_edit->text(); }
    void setText(const QString &text) { m_edit->setText(text); }
    void setLabel(const QString &label);
    // The hint is the edit's placeholder text, shown only while the edit is empty.
    void setHint(const QString &hint) { m_edit->setPlaceholderText(hint); }
    void setObscured(bool obscured);
    void setError(const std::optional<QString> &message);
    [[nodiscard]] QString error() const;

private:
    QLabel *m_label;
    QLineEdit *m_edit;
    QLabel *m_error;
};

} // namespace lumivra
