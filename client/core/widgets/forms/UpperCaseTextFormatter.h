#pragma once

#include <QValidator>

namespace lumivra::widgets {

// Turns a line edit's whole text into upper case while typing, keeping the
// cursor where it was. Install with QLineEdit::setValidator (used by the
// agent-code fields).
class UpperCaseTextFormatter final : public QValidator {
    Q_OBJECT
public:
    explicit UpperCaseTextFormatter(QObject *parent = nullptr) : QValidator(parent) {}

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};

} // namespace lumivra::widgets
