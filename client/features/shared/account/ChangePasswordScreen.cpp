#include "features/shared/account/ChangePasswordScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "features/auth/AccountFailure.h"
#include "features/auth/AccountFieldRules.h"
#include "features/auth/ui/AccountUi.h"
#include "features/auth/ui/FormField.h"
#include "features/shared/account/content/ChangePasswordContent.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivra {

ChangePasswordScreen::ChangePasswordScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChangePasswordScreen"));
    const ChangePasswordContent &texts = localized(changePasswordContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, texts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout);
    column->addSpacing(16);
    m_password = new FormField(texts.newPasswordLabel, this);
    m_password->setObscured(true);
    column->addWidget(m_password);
    m_confirmation = new FormField(texts.confirmLabel, this);
    m_confirmation->setObscured(true);
    column->addWidget(m_confirmation);
    m_error = new widgets::ErrorLine(this);
    column->addWidget(m_error);
    m_success = new QLabel(this);
    m_success->setObjectName(QStringLiteral("successLine"));
    m_success->setStyleSheet(QStringLiteral("color: #16A34A; font-weight: 600;"));
    m_success->hide();
    column->addWidget(m_success);
    m_button = new widgets::BusyButton(texts.button, this);
    m_button->setObjectName(QStringLiteral("updatePasswordButton"));
    account_ui::styleFilled(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] { submit(); });
    connect(m_confirmation->edit(), &QLineEdit::returnPressed, this, [this] { submit(); });
    column->addWidget(m_button);
    column->addStretch(1);
}

void ChangePasswordScreen::setBusy(bool busy)
{
    m_busy = busy;
    m_button->setBusy(busy);
}

QCoro::Task<void> ChangePasswordScreen::submit()
{
    if (m_busy) {
        co_return;
    }
    const ChangePasswordContent texts = localized(changePasswordContent(), localeProvider().languageCode());
    const QString password = m_password->text();
    const NewPasswordErrors errors = validateNewPassword(password, m_confirmation->text(), kChangePasswordMinLength,
                                                         texts.lengthError, texts.mismatchError);
    m_password->setError(errors.password);
    m_confirmation->setError(errors.confirmation);
    if (!errors.ok()) {
        co_return;
    }
    setBusy(true);
    m_error->clearError();
    m_success->hide();
    QPointer<ChangePasswordScreen> self(this);
    std::optional<QString> failure;
    try {
        co_await authRepositoryProvider().updatePassword(password);
    } catch (...) {
        failure = authFailureMessage(std::current_exception(), texts.failure);
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        m_error->showError(*failure);
    } else {
        m_password->setText(QString());
        m_confirmation->setText(QString());
        m_success->setText(texts.success);
        m_success->show();
    }
    setBusy(false);
}

} // namespace lumivra
