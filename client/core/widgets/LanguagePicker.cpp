/*
 * Lists every supported language as a flat button row and shows the rows in a bottom sheet. A
 * click starts the locale change without waiting and emits chosen at once. showLanguagePicker
 * dismisses the sheet on that signal.
 */
#include "core/widgets/LanguagePicker.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/SupportedLanguages.h"
#include "core/i18n/content/LanguagePickerContent.h"
#include "core/theme/ThemeColors.h"
#include "core/widgets/kit/BottomSheet.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// The picker does not wait, and a failing profile write is not shown.
QCoro::Task<void> chooseLanguage(QString code)
{
    // code is taken by value, so the coroutine frame keeps its own copy across the suspension.
    // Exceptions are swallowed because nobody awaits this task.
    try {
        co_await localeProvider().setLocale(code);
    } catch (...) {
    }
}

} // namespace

LanguagePickerRows::LanguagePickerRows(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LanguagePickerRows"));
    const QString current = localeProvider().languageCode();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const QString &code : supportedLanguageCodes()) {
        auto *row = new QPushButton(this);
        // Each row's object name is "language_" plus its code, so a row can be found by its
        // language.
        row->setObjectName(QStringLiteral("language_") + code);
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        const bool selected = code == current;
        row->setText(localeDisplayName(code) + (selected ? QStringLiteral("   ✓") : QString()));
        // Only the selected row gets the {brand} colour rule, alongside the check mark in its
        // text.
        const QString color = selected ? QStringLiteral("color: {brand}; ") : QString();
        row->setStyleSheet(themeStyle(QStringLiteral("QPushButton { %1text-align: left; padding: 10px; }").arg(color)));
        connect(row, &QPushButton::clicked, this, [this, code] {
            // Not awaited, so chosen is emitted before the locale change finishes.
            chooseLanguage(code);
            Q_EMIT chosen(code);
        });
        layout->addWidget(row);
    }
}

void showLanguagePicker(QWidget *anyWidget)
{
    const QString title = localized(languagePickerContent(), localeProvider().languageCode()).title;
    auto *rows = new LanguagePickerRows();
    // Guarded by QPointer because the sheet may already be gone when a row is chosen. The
    // connection's context is rows, so it ends with them.
    QPointer<widgets::BottomSheet> sheet = widgets::BottomSheet::open(anyWidget, title, rows);
    QObject::connect(rows, &LanguagePickerRows::chosen, rows, [sheet] {
        if (sheet) {
            sheet->dismiss();
        }
    });
}

} // namespace lumivra
