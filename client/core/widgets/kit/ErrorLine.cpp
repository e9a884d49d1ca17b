/*
 * A word-wrapped, mouse-selectable label in the theme's danger colour that starts hidden and is
 * shown only while it holds a non-empty message.
 */
#include "core/widgets/kit/ErrorLine.h"

#include "core/theme/ThemeColors.h"

namespace lumivra::widgets {

ErrorLine::ErrorLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("ErrorLine"));
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setStyleSheet(themeStyle(QStringLiteral("color: {danger};")));
    hide();
}

void ErrorLine::showError(const QString &message)
{
    setText(message);
    // An empty message hides the line; clearError relies on this.
    setVisible(!message.isEmpty());
}

void ErrorLine::clearError() { showError(QString()); }

} // namespace lumivra::widgets
