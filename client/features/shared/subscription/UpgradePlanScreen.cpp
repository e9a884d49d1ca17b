/*
 * Shows the upgrade plan screen: an app bar, a `TierPlanList`, and a button for managing the
 * subscription. The list is fed from the current profile's role and tier, and it is refilled
 * whenever that profile changes. "Choose" in the list leads to `choose()`, which starts a checkout
 * and reports its outcome back through the list's busy key and failure line. "Manage" leads to
 * `manageSubscription()`, which shows a failure in a message bar instead.
 */
#include "features/shared/subscription/UpgradePlanScreen.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/MessageBar.h"
#include "features/shared/subscription/PaymentPage.h"
#include "features/shared/subscription/TierFeatures.h"
#include "features/shared/subscription/TierPlanList.h"
#include "features/shared/subscription/content/UpgradePlanContent.h"
#include "features/shared/subscription/data/PlanOffer.h"
#include "features/shared/subscription/data/SubscriptionRepository.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace lumivra {

namespace {

// This reads the language each time it is called, so texts fetched later follow a language change.
const UpgradePlanContent &upgradePlanTexts() { return localized(upgradePlanContent(), localeProvider().languageCode()); }

} // namespace

UpgradePlanScreen::UpgradePlanScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UpgradePlanScreen"));
    const UpgradePlanContent &t = upgradePlanTexts();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, t.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560, account_ui::OnBackdrop::Card);
    column->setSpacing(theme_space::block);
    m_plans = new TierPlanList(this);
    column->addWidget(m_plans);
    auto *manage = new QPushButton(account_ui::buttonText(t.manageSubscription), this);
    manage->setObjectName(QStringLiteral("ManageSubscription"));
    account_ui::styleOutlined(manage);
    column->addWidget(manage);
    column->addStretch(1);
    connect(manage, &QPushButton::clicked, this, [this] { manageSubscription(); });
    connect(m_plans, &TierPlanList::chooseRequested, this,
            [this](const QString &key, const QString &interval) { choose(key, interval); });
    // Any profile change, such as loading finishing, a tier changing or a role changing, refills
    // the list. The call right after it fills the list once for the current state.
    connect(&currentProfileProvider(), &Notifier::changed, this, &UpgradePlanScreen::showProfile);
    showProfile();
}

// Until the profile has data, the screen assumes a student on the free tier. So the list shows the
// student offer with free marked as current.
void UpgradePlanScreen::showProfile()
{
    const auto &state = currentProfileProvider().value();
    const std::optional<Profile> profile = state.hasData() ? state.data() : std::nullopt;
    const PortalRole role = profile ? profile->role : PortalRole::Student;
    m_plans->setInputs({.offer = planOfferFor(role),
                        .current = profile ? profile->tier : SubscriptionTier::Free,
                        .currentLabel = upgradePlanTexts().yourCurrentPlan,
                        .features = tierFeaturesForRole(role, localeProvider().languageCode())});
}

// At most one checkout runs at a time. The busy key in the list is the lock: it is set before the
// request starts and cleared once the payment page step has returned.
QCoro::Task<void> UpgradePlanScreen::choose(QString tierKey, QString interval)
{
    if (!m_plans->busyKey().isEmpty()) {
        co_return;
    }
    // Any old failure is cleared before the list marks the tier busy. Each setter rebuilds, so
    // this costs two rebuilds.
    m_plans->setFailure(QString());
    m_plans->setBusyKey(tierKey);
    // `self` becomes null if the screen is destroyed while the request is pending. The checks
    // after the `co_await` depend on this so they never touch a dead `m_plans`.
    QPointer<UpgradePlanScreen> self(this);
    QCoro::Task<QUrl> request = subscriptionRepositoryProvider().startCheckout(tierKey, interval);
    const std::optional<QString> failure = co_await openPaymentPageFrom(std::move(request));
    if (!self) {
        co_return;
    }
    // The busy key is cleared on success and on failure alike, so "Choose" works again on every
    // card.
    m_plans->setBusyKey(QString());
    if (failure) {
        m_plans->setFailure(*failure);
    }
}

// This step has no busy lock, so repeated clicks each start their own request. A failure appears
// as a message bar because the list's error line belongs to checkout.
QCoro::Task<void> UpgradePlanScreen::manageSubscription()
{
    QPointer<UpgradePlanScreen> self(this);
    QCoro::Task<QUrl> request = subscriptionRepositoryProvider().openBillingPortal();
    const std::optional<QString> failure = co_await openPaymentPageFrom(std::move(request));
    if (self && failure) {
        widgets::MessageBar::show(this, *failure);
    }
}

} // namespace lumivra
