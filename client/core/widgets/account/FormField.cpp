/*
 * Builds a labelled line edit with an error label underneath in one column, all owned by the
 * field. setError shows or hides the message, and error reads it back only while it is not hidden.
 */
#include "core/widgets/account/FormField.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumivra {

FormField::FormField(const QString &label, QWidget *parent)
    : QWidget(parent), m_label(new QLabel(label, this)), m_edit(new QLineEdit(this)), m_error(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme_space::tight);
    m_label->setStyleSheet(themeStyle(QStringLiteral("color: {body}; font-weight: 600;")));
    m_edit->setMinimumHeight(38);
    m_edit->setStyleSheet(themeStyle(QStringLiteral(
        "QLineEdit { background: white; border: 1px solid {borderStrong}; border-radius: %1; padding: 6px 10px; }"
        "QLineEdit:focus { border: 1px solid {brand}; }"
        "QLineEdit:disabled { background: {surfaceSoft}; color: {faint}; }")).arg(cssPx(theme_radius::field)));
    m_error->setStyleSheet(themeStyle(QStringLiteral("color: {danger}; font-size: 12px;")));
    m_error->setWordWrap(true);
    // Hidden from the start, so a fresh field takes no room for an empty error.
    m_error->hide();
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    layout->addWidget(m_error);
}

void FormField::setLabel(const QString &label) { m_label->setText(label); }

void FormField::setObscured(bool obscured)
{
    m_edit->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
}

// An empty optional clears and hides the message; any value, even an empty string, shows the
// label.
void FormField::setError(const std::optional<QString> &message)
{
    m_error->setText(message.value_or(QString()));
    m_error->setVisible(message.has_value());
}

// The label's own hidden flag counts as well, so a field inside a window that is not yet shown
// still reports an error set on it.
QString FormField::error() const { return m_error->isVisible() || !m_error->isHidden() ? m_error->text() : QString(); }

} // namespace lumivra
