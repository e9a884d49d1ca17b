/*
 * Builds the parent's add-children page: a form with link-by-code and create-account tabs above
 * the list of children. linkChild and createChild each run the same cycle: they check their
 * guards, mark the form busy and clear its error, call the repository, and stop if the screen was
 * deleted. On success they clear the inputs, invalidate the children providers and show a message
 * bar; on failure they show the error. Either way the form is set back to not busy.
 */
#include "features/parent/children/AddChildrenScreen.h"

#include "core/supabase/FailureText.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/supabase/BackendError.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/widgets/kit/MessageBar.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"
#include "features/parent/children/AddChildRepository.h"
#include "features/parent/children/AddChildRules.h"
#include "features/parent/children/ChildrenListView.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/parent/children/content/AddChildrenContent.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Fixed height passed to LinkOrCreateForm for its tab area.
constexpr int kTabAreaHeight = 320;

const AddChildrenContent &addChildrenTexts()
{
    return localized(addChildrenContent(), localeProvider().languageCode());
}

} // namespace

AddChildrenScreen::AddChildrenScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AddChildrenScreen"));
    const AddChildrenContent &content = addChildrenTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, content.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560);

    m_form = new LinkOrCreateForm({content.linkTab, content.createTab, content.linkIntro, content.codeField,
                                   content.linkButton, content.createIntro, content.nameField, content.emailField,
                                   content.passwordField, content.createButton},
                                  LinkOrCreateForm::Forms::LinkAndCreate, kTabAreaHeight, this);
    connect(m_form, &LinkOrCreateForm::linkRequested, this, [this] { linkChild(); });
    connect(m_form, &LinkOrCreateForm::createRequested, this, [this] { createChild(); });
    column->addWidget(m_form);

    account_ui::listHeading(column, content.yourChildren, this)->setObjectName(QStringLiteral("childrenHeading"));
    m_list = new ChildrenListView(
        {content.loadFailurePrefix, content.empty, content.codePrefix, QString(), content.waiting}, {}, this);
    column->addWidget(m_list);
    column->addStretch(1);
}

QCoro::Task<void> AddChildrenScreen::linkChild()
{
    const std::optional<QString> userId = currentUserIdProvider().value();
    const QString code = codeField()->text().trimmed();
    // Does nothing while a request is pending, when no user is signed in, or when the trimmed code
    // is empty; no error is shown in these cases.
    if (m_form->isBusy() || !userId || code.isEmpty()) {
        co_return;
    }
    // Copied so the texts stay fixed across the await.
    const AddChildrenContent content = addChildrenTexts();
    m_form->setBusy(true);
    m_form->showError(QString());
    // The await may outlast the screen; self is checked before any member is touched.
    QPointer<AddChildrenScreen> self(this);
    std::optional<QString> failure;
    ChildLinkOutcome outcome;
    try {
        outcome = co_await addChildRepositoryProvider().linkExisting(code, *userId);
    } catch (...) {
        failure = failureTextOr(std::current_exception(), addChildrenTexts().failure);
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        m_form->showError(*failure);
    } else {
        // A code only asks: the child accepts on their home screen first.
        codeField()->setText(QString());
        // Both lists are invalidated because a link either waits for the child's answer or is
        // already complete.
        parentChildrenProvider().invalidate();
        pendingChildrenProvider().invalidate();
        // A pending link uses requestSent with "{name}" replaced by the child's display name; an
        // immediate link uses the linked text.
        widgets::MessageBar::show(this, outcome.pending
                                            ? QString(content.requestSent).replace(QLatin1String("{name}"), outcome.displayName)
                                            : content.linked);
    }
    m_form->setBusy(false);
}

QCoro::Task<void> AddChildrenScreen::createChild()
{
    const std::optional<QString> userId = currentUserIdProvider().value();
    // Without a signed-in user there is no parent id to send, so the call is skipped.
    if (m_form->isBusy() || !userId) {
        co_return;
    }
    const AddChildrenContent content = addChildrenTexts();
    const QString name = nameField()->text().trimmed();
    const QString email = emailField()->text().trimmed();
    // The password is left untrimmed, so spaces count toward the minimum length.
    const QString password = passwordField()->text();
    // A single message covers every missing or short field; no field is marked on its own.
    if (!newChildFieldsComplete(name, email, password)) {
        m_form->showError(content.createValidation);
        co_return;
    }
    m_form->setBusy(true);
    m_form->showError(QString());
    QPointer<AddChildrenScreen> self(this);
    std::optional<QString> failure;
    try {
        co_await addChildRepositoryProvider().createNew(email, name, password, *userId);
    } catch (...) {
        failure = failureTextOr(std::current_exception(), addChildrenTexts().failure);
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        m_form->showError(*failure);
    } else {
        nameField()->setText(QString());
        emailField()->setText(QString());
        passwordField()->setText(QString());
        // Only the linked-children list is invalidated here, unlike linkChild, which also
        // refreshes the pending list.
        parentChildrenProvider().invalidate();
        widgets::MessageBar::show(this, content.created);
    }
    // Reached on both success and failure, but only while the screen still exists.
    m_form->setBusy(false);
}

} // namespace lumivra
