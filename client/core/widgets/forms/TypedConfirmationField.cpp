/*
 * A line edit that upper-cases its text as it is typed and reports confirmed once
 * deleteConfirmationMatches accepts the text. The red focus border marks the field as guarding a
 * destructive step.
 */
#include "core/widgets/forms/TypedConfirmationField.h"

#include "core/auth/AccountFieldRules.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/forms/UpperCaseTextFormatter.h"

namespace lumivra::widgets {

TypedConfirmationField::TypedConfirmationField(const QString &placeholder, QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderText(placeholder);
    setMinimumHeight(38);
    setStyleSheet(themeStyle(QStringLiteral(
        "QLineEdit { background: white; border: 1px solid {borderStrong}; border-radius: %1; padding: 6px 10px; }"
        "QLineEdit:focus { border: 1px solid {danger}; }")).arg(cssPx(theme_radius::field)));
    // Parented to the field, so it lives as long as the field.
    setValidator(new UpperCaseTextFormatter(this));
}

bool TypedConfirmationField::confirmed() const { return deleteConfirmationMatches(text()); }

} // namespace lumivra::widgets
