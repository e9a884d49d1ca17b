#include "features/agent/account/AgentBankDetailsScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/supabase/BackendError.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/account/FormField.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "features/agent/account/content/AgentBankDetailsContent.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivra {

namespace {

const AgentBankDetailsContent &texts()
{
    return localized(agentBankDetailsContent(), localeProvider().languageCode());
}

SubscriptionTier currentTier()
{
    const auto &profile = currentProfileProvider().value();
    return profile.hasData() && profile.data() ? profile.data()->tier : SubscriptionTier::Free;
}

} // namespace

AgentBankDetailsScreen::AgentBankDetailsScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AgentBankDetailsScreen"));
    const AgentBankDetailsContent &t = texts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 520);

    m_banner = new QFrame(this);
    m_banner->setObjectName(QStringLiteral("onboardingBanner"));
    m_banner->setStyleSheet(themeStyle(QStringLiteral("#onboardingBanner { background: {brandPale}; border-radius: %1; }"))
                                .arg(cssPx(theme_radius::innerBox)));
    auto *banner = new QVBoxLayout(m_banner);
    banner->setContentsMargins(theme_space::inset, theme_space::block, theme_space::inset, theme_space::block);
    banner->addWidget(account_ui::heading(t.onboardingTitle, m_banner, 14));
    banner->addWidget(account_ui::note(t.onboardingBody, m_banner, 12));
    column->addWidget(m_banner);

    column->addWidget(account_ui::heading(t.payoutHeading, this, 16));
    column->addWidget(account_ui::note(t.payoutExplainer, this, 13));
    m_bank = new FormField(t.bankLabel, this);
    m_routing = new FormField(t.routingLabel, this);
    m_taxNumber = new FormField(t.taxNumberLabel, this);
    m_bank->edit()->setMaxLength(200);
    m_routing->edit()->setMaxLength(500);
    m_taxNumber->edit()->setMaxLength(100);
    column->addWidget(m_bank);
    column->addWidget(m_routing);
    column->addWidget(m_taxNumber);
    m_failure = new widgets::ErrorLine(this);
    column->addWidget(m_failure);
    m_success = new QLabel(this);
    m_success->setObjectName(QStringLiteral("savedLine"));
    m_success->setStyleSheet(themeStyle(QStringLiteral("color: {success}; font-size: 13px;")));
    m_success->hide();
    column->addWidget(m_success);
    m_save = new widgets::BusyButton(t.save, this);
    m_save->setObjectName(QStringLiteral("saveDetailsButton"));
    account_ui::styleFilled(m_save);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    column->addWidget(m_save);
    column->addStretch(1);

    showState();
    load();
}

bool AgentBankDetailsScreen::showsOnboardingBanner() const { return !m_banner->isHidden(); }

QWidget *AgentBankDetailsScreen::saveButton() const { return m_save; }

QString AgentBankDetailsScreen::failureText() const { return m_failure->text(); }

QString AgentBankDetailsScreen::successText() const { return m_success->isHidden() ? QString() : m_success->text(); }

void AgentBankDetailsScreen::showState()
{
    m_banner->setVisible(!m_loading && lumivra::showsOnboardingBanner(m_payout, currentTier()));
    for (FormField *field : {m_bank, m_routing, m_taxNumber}) {
        field->setEnabled(!m_loading && !m_busy);
    }
    m_save->setEnabled(!m_loading && !m_busy);
}

QCoro::Task<void> AgentBankDetailsScreen::load()
{
    const std::optional<QString> userId = currentUserIdProvider().value();
    QPointer<AgentBankDetailsScreen> self(this);
    std::optional<QString> failure;
    AgentPayout payout;
    if (userId) {
        try {
            payout = co_await AgentAccountRepository().load(*userId);
        } catch (...) {
            failure = errorMessage(std::current_exception());
        }
    }
    if (!self) {
        co_return;
    }
    m_payout = payout;
    m_bank->setText(payout.bankAccountNumber);
    m_routing->setText(payout.achDetails);
    m_taxNumber->setText(payout.taxNumber);
    if (failure) {
        m_failure->showError(texts().loadFailed + *failure);
    }
    m_loading = false;
    showState();
}

QCoro::Task<void> AgentBankDetailsScreen::save()
{
    if (m_busy || m_loading) {
        co_return;
    }
    const bool onboarding = lumivra::showsOnboardingBanner(m_payout, currentTier());
    m_busy = true;
    m_save->setBusy(true);
    m_failure->clearError();
    m_success->hide();
    showState();
    QPointer<AgentBankDetailsScreen> self(this);
    std::optional<QString> failure;
    try {
        // The citizenship choice is kept as it was.
        co_await AgentAccountRepository().saveDetails(m_bank->text(), m_routing->text(), m_taxNumber->text(),
                                                      m_payout.isUsCitizen);
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    if (!self) {
        co_return;
    }
    m_busy = false;
    m_save->setBusy(false);
    showState();
    if (failure) {
        m_failure->showError(texts().saveFailed + *failure);
        co_return;
    }
    m_payout.onboardingTaxSubmitted = true;
    if (onboarding) {
        routerProvider().go(QStringLiteral("/upgrade-plan"));
        co_return;
    }
    m_success->setText(texts().saved);
    m_success->show();
    showState();
}

} // namespace lumivra
