#pragma once

#include <QPushButton>

namespace lumivra {

// A button showing a globe, "Change language: " and the current language's
// name; it opens the language sheet and follows language changes.
class LanguageSelectorButton final : public QPushButton {
    Q_OBJECT
public:
    explicit LanguageSelectorButton(QWidget *parent = nullptr);

private:
    void refreshText();
};

} // namespace lumivra
