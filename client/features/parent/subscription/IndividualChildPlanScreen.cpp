/*
 * Builds the individual plan screen: the parent picks one linked child from a row of chips, then
 * chooses a tier from a tier list for that child. The children provider drives showChildren, which
 * resolves the selected child, rebuilds the chips and feeds the tier list that child's current
 * tier. A chip click reaches selectChild through a queued call, and a tier request reaches choose,
 * which runs one checkout at a time and reports failures on the tier list.
 */
#include "features/parent/subscription/IndividualChildPlanScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/FlowLayout.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/parent/subscription/ChildrenStatus.h"
#include "features/parent/subscription/content/ParentPlanContent.h"
#include "features/shared/subscription/PaymentPage.h"
#include "features/shared/subscription/TierFeatures.h"
#include "features/shared/subscription/TierPlanList.h"
#include "features/shared/subscription/data/PlanOffer.h"
#include "features/shared/subscription/data/SubscriptionRepository.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace lumivra {

namespace {

const IndividualChildPlanContent &individualChildPlanTexts()
{
    return localized(individualChildPlanContent(), localeProvider().languageCode());
}

} // namespace

// The chip container gets a FlowLayout, so chips wrap onto new lines instead of widening the
// column; showChildren later reaches this layout through m_chips->layout().
IndividualChildPlanScreen::IndividualChildPlanScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("IndividualChildPlanScreen"));
    const IndividualChildPlanContent &t = individualChildPlanTexts();
    const ChildrenPlanPage page = buildChildrenPlanPage(this, t.title);
    m_status = page.status;
    m_body = page.body;
    QVBoxLayout *body = page.bodyLayout;
    body->addWidget(account_ui::heading(t.whichChild, m_body, 14));
    m_chips = new QWidget(m_body);
    m_chips->setObjectName(QStringLiteral("ChildChips"));
    new widgets::FlowLayout(m_chips, 8);
    body->addWidget(m_chips);
    m_plans = new TierPlanList(m_body);
    body->addWidget(m_plans);
    connect(m_plans, &TierPlanList::chooseRequested, this,
            [this](const QString &key, const QString &interval) { choose(key, interval); });
    connect(&parentChildrenProvider(), &Notifier::changed, this, &IndividualChildPlanScreen::showChildren);
    showChildren();
}

// Any id is accepted; if it matches no linked child, showChildren falls back to the first child.
void IndividualChildPlanScreen::selectChild(const QString &childId)
{
    m_childId = childId;
    showChildren();
}

void IndividualChildPlanScreen::showChildren()
{
    const IndividualChildPlanContent &t = individualChildPlanTexts();
    const auto &state = parentChildrenProvider().value();
    // The minimum of 1 lets the status view show noChildren instead of the body when no child is
    // linked.
    const bool ready = m_status->showState(state, 1, t.loadFailed, t.noChildren);
    m_body->setVisible(ready);
    if (!ready) {
        return;
    }
    const QList<ParentChild> &children = state.data();
    // first() needs a non-empty list, which this code relies on the minimum of 1 passed to
    // showState to ensure. It defaults the selection to the first child when m_childId is empty or
    // stale.
    const ParentChild *selected = &children.first();
    for (const ParentChild &child : children) {
        if (child.id == m_childId) {
            selected = &child;
        }
    }
    // Normalises m_childId, so after this line it always names a child in the current list.
    m_childId = selected->id;

    QLayout *chips = m_chips->layout();
    while (QLayoutItem *item = chips->takeAt(0)) {
        if (item->widget() != nullptr) {
            item->widget()->deleteLater();
        }
        delete item;
    }
    for (const ParentChild &child : children) {
        auto *chip = new QPushButton(account_ui::buttonText(child.displayName), m_chips);
        chip->setObjectName(QStringLiteral("ChildChip"));
        chip->setProperty("childId", child.id);
        chip->setCheckable(true);
        chip->setChecked(child.id == m_childId);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(themeStyle(QStringLiteral(
            "QPushButton { background: {white}; color: {body}; border: 1px solid {borderStrong}; border-radius: %1;"
            " padding: 6px 14px; }"
            "QPushButton:checked { background: {brandPale}; color: {appBarText}; border-color: {brand}; font-weight: 600; }"))
                                .arg(cssPx(theme_radius::pill)));
        const QString id = child.id;
        connect(chip, &QPushButton::clicked, this, [this, id] {
            // Defers selectChild until the click handling has returned, so the chip rebuild, which
            // schedules the clicked chip itself for deletion, does not happen inside that chip's
            // own signal.
            QMetaObject::invokeMethod(this, [this, id] { selectChild(id); }, Qt::QueuedConnection);
        });
        chips->addWidget(chip);
    }
    // The offer and features are the student role's, while current marks the selected child's own
    // tier.
    m_plans->setInputs({.offer = planOfferFor(PortalRole::Student),
                        .current = selected->tier,
                        .currentLabel = t.theirCurrentPlan,
                        .features = tierFeaturesForRole(PortalRole::Student, localeProvider().languageCode())});
}

// The parameters are taken by value, so the coroutine frame holds its own copies across the
// suspension.
QCoro::Task<void> IndividualChildPlanScreen::choose(QString tierKey, QString interval)
{
    // A non-empty busy key means a checkout is already running; a second request is ignored, not
    // queued.
    if (!m_plans->busyKey().isEmpty() || m_childId.isEmpty()) {
        co_return;
    }
    // Copied before the await so a chip clicked during checkout does not change whose checkout
    // this is.
    const QString childId = m_childId;
    m_plans->setFailure(QString());
    // Marks only the chosen tier as busy in the list.
    m_plans->setBusyKey(tierKey);
    QPointer<IndividualChildPlanScreen> self(this);
    QCoro::Task<QUrl> request = subscriptionRepositoryProvider().startChildCheckout(childId, tierKey, interval);
    const std::optional<QString> failure = co_await openPaymentPageFrom(std::move(request), [] { parentChildrenProvider().invalidate(); });
    if (!self) {
        co_return;
    }
    // Cleared in every case, so the list accepts the next choice.
    m_plans->setBusyKey(QString());
    if (failure) {
        // An empty failure text falls back to checkoutFailed; a non-empty one is shown as given.
        m_plans->setFailure(failure->isEmpty() ? individualChildPlanTexts().checkoutFailed : *failure);
    }
}

} // namespace lumivra
