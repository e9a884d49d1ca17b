#include "core/widgets/LanguagePicker.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/SupportedLanguages.h"
#include "core/i18n/content/LanguagePickerContent.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// The picker does not wait, and a failing profile write is not shown.
QCoro::Task<void> chooseLanguage(QString code)
{
    try {
        co_await localeProvider().setLocale(code);
    } catch (...) {
    }
}

} // namespace

LanguagePickerSheet::LanguagePickerSheet(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LanguagePickerSheet"));
    const QString current = localeProvider().languageCode();
    setWindowTitle(localized(languagePickerContent(), current).title);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(localized(languagePickerContent(), current).title, this);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    title->setFont(font);
    layout->addWidget(title);
    for (const QString &code : supportedLanguageCodes()) {
        auto *row = new QPushButton(this);
        row->setObjectName(QStringLiteral("language_") + code);
        row->setFlat(true);
        const bool selected = code == current;
        row->setText(localeDisplayName(code) + (selected ? QStringLiteral("   ✓") : QString()));
        if (selected) {
            row->setStyleSheet(QStringLiteral("QPushButton { color: #0284C7; font-weight: bold; text-align: left; }"));
        } else {
            row->setStyleSheet(QStringLiteral("QPushButton { text-align: left; }"));
        }
        connect(row, &QPushButton::clicked, this, [this, code] {
            chooseLanguage(code);
            accept();
        });
        layout->addWidget(row);
    }
}

void showLanguagePicker(QWidget *parent)
{
    auto *sheet = new LanguagePickerSheet(parent ? parent->window() : nullptr);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    if (QWidget *window = parent ? parent->window() : nullptr) {
        // Rise from the bottom edge of the window.
        sheet->adjustSize();
        sheet->resize(window->width(), sheet->sizeHint().height());
        sheet->move(window->mapToGlobal(QPoint(0, window->height() - sheet->height())));
    }
    sheet->open();
}

} // namespace lumivra
