#pragma once

#include <QDialog>

namespace lumivra {

// The language sheet: title "Language" and one row per language in picker
// order, the current one checked in the brand colour. Choosing a row calls
// setLocale (without waiting for it) and closes the sheet; dismissing it
// changes nothing.
class LanguagePickerSheet final : public QDialog {
    Q_OBJECT
public:
    explicit LanguagePickerSheet(QWidget *parent = nullptr);
};

// Opens the language sheet over `parent`'s window.
void showLanguagePicker(QWidget *parent);

} // namespace lumivra
