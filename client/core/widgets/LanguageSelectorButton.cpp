/*
 * Builds the pill-shaped globe button that opens the language sheet, and keeps its label in step
 * with the locale provider. The constructor connects the provider's change signal to refreshText,
 * which rebuilds the label from the current language code.
 */
#include "core/widgets/LanguageSelectorButton.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/SupportedLanguages.h"
#include "core/i18n/content/LanguagePickerContent.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/LanguagePicker.h"
#include "core/widgets/kit/MaterialIcon.h"

namespace lumivra {

LanguageSelectorButton::LanguageSelectorButton(QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("LanguageSelectorButton"));
    setStyleSheet(
        themeStyle(QStringLiteral("QPushButton { border: 1px solid {brand}; border-radius: %1; padding: 6px 14px; }"))
                      .arg(cssPx(theme_radius::pill)));
    // The globe comes from the icon font: emoji fonts are not a given on every desktop.
    setIcon(widgets::materialIcon(QStringLiteral("language"), Qt::white, 18));
    setIconSize(QSize(18, 18));
    refreshText();
    // Without this link the label would keep the language it was built with after a change is made
    // from the sheet.
    connect(&localeProvider(), &Notifier::changed, this, &LanguageSelectorButton::refreshText);
    connect(this, &QPushButton::clicked, this, [this] { showLanguagePicker(this); });
}

void LanguageSelectorButton::refreshText()
{
    const QString code = localeProvider().languageCode();
    setText(localized(languagePickerContent(), code).changeLanguage + QStringLiteral(": ") +
            localeDisplayName(code) + QStringLiteral(" ▾"));
}

} // namespace lumivra
