#pragma once

#include <QWidget>

namespace lumivra {

// The rows of the language sheet: one per language in picker order, the
// current one checked in the brand colour. Choosing a row calls setLocale
// (without waiting for it) and emits `chosen`.
class LanguagePickerRows final : public QWidget {
    Q_OBJECT
public:
    explicit LanguagePickerRows(QWidget *parent = nullptr);

Q_SIGNALS:
    void chosen(const QString &code);
};

// Opens the language sheet (titled "Language") at the bottom of `anyWidget`'s
// window. Dismissing it changes nothing.
void showLanguagePicker(QWidget *anyWidget);

} // namespace lumivra
