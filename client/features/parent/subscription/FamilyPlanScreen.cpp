/*
 * Builds the family plan screen, where a parent ticks several linked children, picks month or
 * year, sees the bundle price and starts one checkout for all of them. The children provider
 * drives showChildren, which rebuilds one checkbox per child and trims the selection to children
 * still linked. Every tick, interval change or finished checkout runs showSelection, which
 * re-derives the box states, the price line and the button state from m_selection. subscribe
 * guards against re-entry with m_busy and awaits the payment page, touching members only if the
 * screen still exists.
 */
#include "features/parent/subscription/FamilyPlanScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "features/parent/children/ParentChildrenProvider.h"
#include "features/parent/subscription/ChildrenStatus.h"
#include "features/parent/subscription/content/ParentPlanContent.h"
#include "features/shared/subscription/IntervalSelector.h"
#include "features/shared/subscription/PaymentPage.h"
#include "features/shared/subscription/content/UpgradePlanContent.h"
#include "features/shared/subscription/data/SubscriptionRepository.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <optional>

namespace lumivra {

namespace {

// Looks up the family plan texts for the current language on each call, so a later locale change
// is picked up the next time any method here runs.
const FamilyPlanContent &familyPlanTexts() { return localized(familyPlanContent(), localeProvider().languageCode()); }

} // namespace

// The interval selector starts on the month interval; the final showChildren call fills the rows
// from whatever the provider already holds, because the changed signal only covers later updates.
FamilyPlanScreen::FamilyPlanScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FamilyPlanScreen"));
    const FamilyPlanContent &t = familyPlanTexts();
    const UpgradePlanContent &plans = localized(upgradePlanContent(), localeProvider().languageCode());
    const ChildrenPlanPage page = buildChildrenPlanPage(this, t.title);
    m_status = page.status;
    m_body = page.body;
    QVBoxLayout *body = page.bodyLayout;
    auto *intro = new QLabel(t.intro, m_body);
    intro->setWordWrap(true);
    intro->setStyleSheet(themeStyle(QStringLiteral("color: {body}; font-size: 14px;")));
    body->addWidget(intro);
    m_interval = new IntervalSelector(plans.monthly, plans.yearly, QString(kMonthInterval), m_body);
    body->addWidget(m_interval);
    auto *rows = new QWidget(m_body);
    rows->setObjectName(QStringLiteral("FamilyChildren"));
    m_rows = new QVBoxLayout(rows);
    m_rows->setContentsMargins(0, 0, 0, 0);
    body->addWidget(rows);
    m_price = new QLabel(m_body);
    m_price->setObjectName(QStringLiteral("FamilyPrice"));
    m_price->setWordWrap(true);
    body->addWidget(m_price);
    m_failure = new widgets::ErrorLine(m_body);
    body->addWidget(m_failure);
    m_subscribe = new widgets::BusyButton(account_ui::buttonText(t.subscribe), m_body);
    m_subscribe->setObjectName(QStringLiteral("SubscribeFamilyPlan"));
    account_ui::styleFilled(m_subscribe, cssColor(theme_colors::brand));
    body->addWidget(m_subscribe);
    connect(m_interval, &IntervalSelector::intervalChanged, this, &FamilyPlanScreen::showSelection);
    connect(m_subscribe, &QPushButton::clicked, this, [this] { subscribe(); });
    connect(&parentChildrenProvider(), &Notifier::changed, this, &FamilyPlanScreen::showChildren);
    showChildren();
}

void FamilyPlanScreen::showChildren()
{
    const FamilyPlanContent &t = familyPlanTexts();
    const auto &state = parentChildrenProvider().value();
    // kFamilyPlanMinChildren is passed so the status view can show tooFewChildren instead of the
    // body when fewer than two children are linked.
    const bool ready = m_status->showState(state, kFamilyPlanMinChildren, t.loadFailed, t.tooFewChildren);
    m_body->setVisible(ready);
    if (!ready) {
        return;
    }
    QStringList ids;
    for (const ParentChild &child : state.data()) {
        ids.append(child.id);
    }
    // Trims ticks before the rows are rebuilt, so a child unlinked meanwhile cannot stay counted
    // in the price or the checkout.
    m_selection.keepOnly(ids);
    // Empties the rows layout; widgets go through deleteLater, which defers their destruction to
    // the event loop, while the layout item itself is freed at once.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (item->widget() != nullptr) {
            item->widget()->deleteLater();
        }
        delete item;
    }
    for (const ParentChild &child : state.data()) {
        auto *box = new QCheckBox(child.displayName, m_rows->parentWidget());
        box->setObjectName(QStringLiteral("FamilyChild"));
        // The child id stored on the box is how showSelection maps each box back to the selection.
        box->setProperty("childId", child.id);
        box->setMinimumHeight(34);
        // The indicator is drawn here: the platform's own box all but vanishes on the white card.
        box->setStyleSheet(account_ui::checkBoxStyle(QStringLiteral("color: {heading}; font-size: 14px;")));
        const QString id = child.id;
        // The id is copied into the lambda so the slot does not depend on the loop's child
        // reference.
        connect(box, &QCheckBox::clicked, this, [this, id] { toggleChild(id); });
        m_rows->addWidget(box);
    }
    // Runs after the rebuild so the new boxes take their checked state from the surviving
    // selection.
    showSelection();
}

void FamilyPlanScreen::toggleChild(const QString &childId)
{
    m_selection.toggle(childId);
    // The checkbox has already flipped itself on click; showSelection resets it from m_selection.
    // With five children ticked, clicking a sixth makes toggle refuse, and the box is unchecked
    // again here.
    showSelection();
}

void FamilyPlanScreen::showSelection()
{
    const FamilyPlanContent &t = familyPlanTexts();
    for (int i = 0; i < m_rows->count(); ++i) {
        if (auto *box = qobject_cast<QCheckBox *>(m_rows->itemAt(i)->widget())) {
            // Re-derives every box from the selection instead of trusting the widget's own toggled
            // state.
            box->setChecked(m_selection.contains(box->property("childId").toString()));
        }
    }
    const QString interval = m_interval->interval();
    const auto count = int(m_selection.ids().size());
    // Gives a price only for counts from two to five; other counts fall back to the hint below.
    const std::optional<double> price = familyPlanPrice(count, interval);
    if (m_selection.canSubscribe() && price) {
        const UpgradePlanContent &plans = localized(upgradePlanContent(), localeProvider().languageCode());
        // Example: three children ticked on the yearly interval gives familyPlanPrice(3, year) =
        // 339.30, shown as "$339.30" with per-year text. The 'f', 2 format keeps two decimals, so
        // 23.4 becomes "23.40".
        m_price->setText(fillPlaceholders(
            t.bundle, {{QStringLiteral("count"), QString::number(count)},
                       {QStringLiteral("price"), QStringLiteral("$") + QString::number(*price, 'f', 2)},
                       {QStringLiteral("interval"), interval == kYearInterval ? plans.perYear : plans.perMonth}}));
        m_price->setStyleSheet(themeStyle(QStringLiteral(
            "background: {brandPale}; color: {appBarText}; border-radius: %1; padding: 12px; font-size: 15px;"
            " font-weight: 700;")).arg(cssPx(theme_radius::innerBox)));
    } else {
        m_price->setText(t.selectHint);
        m_price->setStyleSheet(themeStyle(QStringLiteral("background: transparent; color: {muted}; font-size: 13px;")));
    }
    // The button stays disabled while a checkout runs, even with enough children ticked.
    m_subscribe->setEnabled(m_selection.canSubscribe() && !m_busy);
}

QCoro::Task<void> FamilyPlanScreen::subscribe()
{
    // Re-checked here because subscribe is public and can be called without the button.
    if (m_busy || !m_selection.canSubscribe()) {
        co_return;
    }
    // Ids and interval are copied before the await, so ticks or interval changes made during
    // checkout do not alter this request.
    const QStringList childIds = m_selection.ids();
    const QString interval = m_interval->interval();
    m_busy = true;
    m_failure->clearError();
    m_subscribe->setBusy(true);
    // The screen may be destroyed while the coroutine is suspended; the guarded pointer tells the
    // code after the await whether members may still be touched.
    QPointer<FamilyPlanScreen> self(this);
    QCoro::Task<QUrl> request = subscriptionRepositoryProvider().startFamilyCheckout(childIds, interval);
    // The callback passed along invalidates the children provider, so children's plans can be
    // reloaded through that provider.
    const std::optional<QString> failure = co_await openPaymentPageFrom(std::move(request), [] { parentChildrenProvider().invalidate(); });
    if (!self) {
        co_return;
    }
    m_busy = false;
    m_subscribe->setBusy(false);
    if (failure) {
        // An empty failure text gets the generic checkoutFailed line; a non-empty one is shown as
        // given; no failure shows nothing.
        m_failure->showError(failure->isEmpty() ? familyPlanTexts().checkoutFailed : *failure);
    }
    // Re-enables the button now that m_busy is false, if enough children are still ticked.
    showSelection();
}

} // namespace lumivra
