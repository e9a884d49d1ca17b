/*
 * Builds the new-password form and reports a submit by signal. The owner then checks it with
 * validate, sends password() and drives setBusy and clear.
 */
#include "core/widgets/account/NewPasswordForm.h"

#include "core/theme/ThemeMetrics.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "core/auth/AccountFieldRules.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace lumivra {

NewPasswordForm::NewPasswordForm(const Texts &texts, const QString &buttonObjectName, QWidget *parent,
                                 QWidget *beforeButton)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NewPasswordForm"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme_space::block);
    m_password = new FormField(texts.passwordLabel, this);
    m_password->setObscured(true);
    layout->addWidget(m_password);
    m_confirmation = new FormField(texts.confirmationLabel, this);
    m_confirmation->setObscured(true);
    layout->addWidget(m_confirmation);
    m_error = new widgets::ErrorLine(this);
    layout->addWidget(m_error);
    // The optional extra widget is reparented to the form and placed between the failure line and
    // the button.
    if (beforeButton != nullptr) {
        beforeButton->setParent(this);
        layout->addWidget(beforeButton);
    }
    m_button = new widgets::BusyButton(account_ui::buttonText(texts.button), this);
    m_button->setObjectName(buttonObjectName);
    account_ui::styleFilled(m_button);
    connect(m_button, &QPushButton::clicked, this, &NewPasswordForm::submitted);
    // Enter in the confirmation submits, as the button does; Enter in the first field does
    // nothing.
    connect(m_confirmation->edit(), &QLineEdit::returnPressed, this, &NewPasswordForm::submitted);
    layout->addWidget(m_button);
}

// The rules live in validateNewPassword; this only puts each result on its field, so a new message
// replaces the last one and a field with no error hides its line. ok() decides the return value.
bool NewPasswordForm::validate(int minLength, const QString &lengthError, const QString &mismatchError)
{
    const NewPasswordErrors errors =
        validateNewPassword(m_password->text(), m_confirmation->text(), minLength, lengthError, mismatchError);
    m_password->setError(errors.password);
    m_confirmation->setError(errors.confirmation);
    return errors.ok();
}

QString NewPasswordForm::password() const { return m_password->text(); }

// Empties both fields but leaves any error messages shown on them.
void NewPasswordForm::clear()
{
    m_password->setText(QString());
    m_confirmation->setText(QString());
}

void NewPasswordForm::setBusy(bool busy)
{
    m_busy = busy;
    m_button->setBusy(busy);
}

} // namespace lumivra
