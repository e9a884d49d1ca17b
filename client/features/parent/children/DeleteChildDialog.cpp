/*
 * Builds the modal confirmation for deleting one child's account and runs the deletion. Each edit
 * of the confirmation field calls refreshButton, which enables Delete only when no request is
 * running and the text passes deleteConfirmationMatches. confirm sets the busy state and awaits
 * the repository's deleteChildAccount. On failure it puts the error in the error line and
 * re-enables the buttons; on success it emits deleted and then accepts. While busy, Cancel is
 * disabled and reject does nothing.
 */
#include "features/parent/children/DeleteChildDialog.h"

#include "core/supabase/FailureText.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/supabase/BackendError.h"
#include "core/widgets/forms/TypedConfirmationField.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/auth/AccountFieldRules.h"
#include "core/widgets/account/AccountUi.h"
#include "features/parent/children/ParentChildrenRepository.h"
#include "features/parent/children/content/DeleteChildAccountContent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

DeleteChildDialog::DeleteChildDialog(ParentChild child, QWidget *parent) : QDialog(parent), m_child(std::move(child))
{
    setObjectName(QStringLiteral("DeleteChildDialog"));
    const DeleteChildAccountContent &texts = localized(deleteChildAccountContent(), localeProvider().languageCode());
    // The title is filled in once with the child's name and kept for titleText.
    m_title = fillPlaceholders(texts.dialogTitle, {{QStringLiteral("name"), m_child.displayName}});
    setWindowTitle(m_title);
    setModal(true);
    setMinimumWidth(380);
    setMaximumWidth(520);
    setStyleSheet(QStringLiteral("QDialog#DeleteChildDialog { background: white; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme_space::page, theme_space::page, theme_space::page, theme_space::inset);
    layout->setSpacing(theme_space::list);
    QLabel *title = account_ui::heading(m_title, this, 15);
    title->setObjectName(QStringLiteral("deleteChildTitle"));
    layout->addWidget(title);
    auto *body = new QLabel(texts.dialogBody, this);
    body->setWordWrap(true);
    body->setStyleSheet(themeStyle(QStringLiteral("color: {body};")));
    layout->addWidget(body);
    auto *prompt = new QLabel(texts.confirmPrompt, this);
    prompt->setStyleSheet(QStringLiteral("font-weight: 700;"));
    layout->addWidget(prompt);
    m_confirmation = new widgets::TypedConfirmationField(texts.confirmWord, this);
    m_confirmation->setObjectName(QStringLiteral("deleteChildConfirmation"));
    connect(m_confirmation, &QLineEdit::textChanged, this, [this] { refreshButton(); });
    layout->addWidget(m_confirmation);
    m_error = new widgets::ErrorLine(this);
    layout->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(texts.cancel, this);
    m_cancel->setObjectName(QStringLiteral("deleteChildCancel"));
    m_cancel->setProperty("veyTextButton", true);
    m_cancel->setFlat(true);
    m_cancel->setCursor(Qt::PointingHandCursor);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_cancel);
    m_delete = new widgets::BusyButton(texts.deleteButton, this);
    m_delete->setObjectName(QStringLiteral("deleteChildConfirm"));
    account_ui::styleFilled(m_delete, themeStyle(QStringLiteral("{danger}")));
    connect(m_delete, &QPushButton::clicked, this, [this] { confirm(); });
    buttons->addWidget(m_delete);
    layout->addLayout(buttons);
    // Sets Delete's starting enabled state from the still-empty field.
    refreshButton();
}

QString DeleteChildDialog::titleText() const { return m_title; }

void DeleteChildDialog::refreshButton()
{
    // The busy check comes first, so typing a matching text cannot re-enable Delete while the
    // request runs.
    m_delete->setEnabled(!m_busy && deleteConfirmationMatches(m_confirmation->text()));
}

void DeleteChildDialog::setBusy(bool busy)
{
    m_busy = busy;
    m_delete->setBusy(busy);
    m_cancel->setEnabled(!busy);
    refreshButton();
}

void DeleteChildDialog::reject()
{
    // Escape and the Cancel button both reach reject, so neither can close the dialog before the
    // deletion's outcome is known.
    if (!m_busy) {
        QDialog::reject();
    }
}

QCoro::Task<void> DeleteChildDialog::confirm()
{
    // confirm is public and can be called without the button, so both conditions are checked again
    // here.
    if (m_busy || !deleteConfirmationMatches(m_confirmation->text())) {
        co_return;
    }
    // The id is copied into the coroutine frame before the first suspension.
    const QString childId = m_child.id;
    setBusy(true);
    m_error->clearError();
    // Detects whether the dialog was destroyed during the await. If it was, nothing after the
    // await touches a member.
    QPointer<DeleteChildDialog> self(this);
    std::optional<QString> failure;
    try {
        co_await parentChildrenRepositoryProvider().deleteChildAccount(childId);
    } catch (...) {
        // Takes the failure text from the caught exception, with the localized failure text as the
        // fall-back. That fall-back is looked up in the language current when the failure arrives.
        failure = failureTextOr(std::current_exception(),
                                localized(deleteChildAccountContent(), localeProvider().languageCode()).failure);
    }
    if (!self) {
        co_return;
    }
    // Clearing busy re-enables Cancel and, since the typed confirmation is kept, Delete as well,
    // so a retry takes one click.
    if (failure) {
        setBusy(false);
        m_error->showError(*failure);
        co_return;
    }
    // deleted is emitted before accept, and a slot connected to it may destroy the dialog. That is
    // why self is checked again before closing.
    Q_EMIT deleted();
    if (self) {
        accept();
    }
}

} // namespace lumivra
