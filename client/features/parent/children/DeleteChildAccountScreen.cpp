/*
 * Puts an app bar over a centred column holding a ChildrenListView of linked children, each with a
 * delete button. A click opens a single DeleteChildDialog at a time. When the dialog reports the
 * deletion, the children holder is invalidated so the list reloads, and a message bar names the
 * deleted child.
 */
#include "features/parent/children/DeleteChildAccountScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/widgets/kit/MessageBar.h"
#include "core/widgets/account/AccountUi.h"
#include "features/parent/children/ChildrenListView.h"
#include "features/parent/children/DeleteChildDialog.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/parent/children/content/DeleteChildAccountContent.h"

#include <QVBoxLayout>

namespace lumivra {

DeleteChildAccountScreen::DeleteChildAccountScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DeleteChildAccountScreen"));
    // Texts are taken in the language current at construction. The list receives copies of them,
    // so its labels keep that language.
    const DeleteChildAccountContent &texts = localized(deleteChildAccountContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, texts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560);
    // Only an accepted link allows deleting, so children still asked for are not listed here.
    m_list = new ChildrenListView({.loadFailurePrefix = texts.loadFailurePrefix,
                                   .empty = texts.empty,
                                   .codePrefix = texts.codePrefix,
                                   .explanation = texts.explanation,
                                   .waiting = QString()},
                                  [this](const ParentChild &child) { askToDelete(child); }, this);
    column->addWidget(m_list);
    column->addStretch(1);
}

DeleteChildDialog *DeleteChildAccountScreen::askToDelete(const ParentChild &child)
{
    // While a dialog is open, another click returns that same dialog instead of stacking a second
    // one. m_dialog is a QPointer, so it becomes null once WA_DeleteOnClose destroys the closed
    // dialog, and the next click opens a fresh one.
    if (m_dialog) {
        return m_dialog;
    }
    auto *dialog = new DeleteChildDialog(child, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog = dialog;
    // Only the name is kept for the success message, copied into the lambda.
    const QString name = child.displayName;
    connect(dialog, &DeleteChildDialog::deleted, this, [this, name] {
        parentChildrenProvider().invalidate();
        // The texts are looked up again here, so the message uses the language current at the
        // moment of deletion.
        const DeleteChildAccountContent &texts =
            localized(deleteChildAccountContent(), localeProvider().languageCode());
        widgets::MessageBar::show(this, fillPlaceholders(texts.success, {{QStringLiteral("name"), name}}));
    });
    dialog->open();
    return dialog;
}

} // namespace lumivra
