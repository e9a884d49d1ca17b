/*
 * Builds the column of tier cards for a plan screen from an `Inputs` value plus three pieces of
 * local state: the chosen interval, the key of the checkout that is starting, and the last failure
 * text. Each setter stores its value and then rebuilds the whole column, so no widget from an
 * earlier pass is ever updated in place. The free card comes first. If the offer has paid tiers,
 * the interval selector, the error line and one card per paid tier follow, in
 * `studentTierOptions()` order. A click on a paid card does not act itself: it emits
 * `chooseRequested` with the tier key and the interval and leaves the checkout to the owner.
 */
#include "features/shared/subscription/TierPlanList.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/kit/BusyButton.h"
#include "core/widgets/kit/ErrorLine.h"
#include "features/shared/subscription/IntervalSelector.h"
#include "features/shared/subscription/TierCard.h"
#include "features/shared/subscription/TierColors.h"
#include "features/shared/subscription/TierOption.h"
#include "features/shared/subscription/content/UpgradePlanContent.h"
#include "features/shared/subscription/data/SubscriptionRepository.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

// Looks up a tier's feature lines, and gives an empty list when the map has no entry for it. This
// lets roles with no features still show bare cards.
QStringList featuresOf(const std::map<SubscriptionTier, QStringList> &features, SubscriptionTier tier)
{
    const auto it = features.find(tier);
    return it == features.end() ? QStringList() : it->second;
}

} // namespace

// The interval starts as month, so the first build prices every card per month until the selector
// reports a change.
TierPlanList::TierPlanList(QWidget *parent) : QWidget(parent), m_interval(kMonthInterval)
{
    setObjectName(QStringLiteral("TierPlanList"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(theme_space::block);
}

// Each of the three setters stores its value and then calls `rebuild()`. Calling them one after
// another therefore builds the column once per call.
void TierPlanList::setInputs(Inputs inputs)
{
    m_inputs = std::move(inputs);
    rebuild();
}

void TierPlanList::setBusyKey(const QString &key)
{
    m_busyKey = key;
    rebuild();
}

void TierPlanList::setFailure(const QString &failure)
{
    m_failure = failure;
    rebuild();
}

// Clears the column and refills it from `m_inputs`, `m_interval`, `m_busyKey` and `m_failure`,
// using texts in the current language.
void TierPlanList::rebuild()
{
    // The old widgets are hidden at once so they do not show while deletion is still pending.
    // `deleteLater` defers their destruction until control returns to the event loop.
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (item->widget() != nullptr) {
            item->widget()->hide();
            item->widget()->deleteLater();
        }
        delete item;
    }
    const UpgradePlanContent &t = localized(upgradePlanContent(), localeProvider().languageCode());
    if (m_inputs.offer.free) {
        TierCard::Inputs freeCard{.tier = SubscriptionTier::Free,
                              .features = featuresOf(m_inputs.features, SubscriptionTier::Free),
                              .isCurrent = m_inputs.current == SubscriptionTier::Free,
                              .priceLabel = t.freeLabel,
                              .action = nullptr,
                              .currentLabel = m_inputs.currentLabel};
        m_column->addWidget(new TierCard(std::move(freeCard), this));
    }
    // A role with nothing to buy gets no interval selector and no error line, only the free card
    // if it has one.
    if (m_inputs.offer.paid.isEmpty()) {
        return;
    }
    auto *selector = new IntervalSelector(t.monthly, t.yearly, m_interval, this);
    // The rebuild is queued rather than called directly. That way it runs only after the
    // selector's signal has returned, and the rebuild deletes that same selector.
    connect(selector, &IntervalSelector::intervalChanged, this, [this](const QString &interval) {
        m_interval = interval;
        QMetaObject::invokeMethod(this, &TierPlanList::rebuild, Qt::QueuedConnection);
    });
    m_column->addWidget(selector);
    auto *failure = new widgets::ErrorLine(this);
    failure->setObjectName(QStringLiteral("CheckoutFailure"));
    failure->showError(m_failure);
    m_column->addWidget(failure);
    // This is the same interval word for every card in this pass. With `m_interval` set to "year`,
    // it is `t.perYear`.
    const QString intervalWord = m_interval == kYearInterval ? t.perYear : t.perMonth;
    for (const TierOption &option : studentTierOptions()) {
        // The offer acts as a filter. A teacher's offer lists only platinum, so bronze, silver and
        // gold are skipped and one paid card is built.
        if (!m_inputs.offer.paid.contains(option.tier)) {
            continue;
        }
        const bool isCurrent = option.tier == m_inputs.current;
        auto *action = new widgets::BusyButton(account_ui::buttonText(isCurrent ? t.currentPlan : t.choose));
        action->setObjectName(QStringLiteral("ChooseTier_") + option.key);
        action->setCursor(Qt::PointingHandCursor);
        action->setMinimumHeight(38);
        action->setStyleSheet(themeStyle(QStringLiteral(
            "QPushButton { background: {white}; color: %1; border: none; border-radius: %2; padding: 8px 18px;"
            " font-weight: 700; } QPushButton:disabled { color: {faint}; }"))
                                  .arg(cssColor(tierButtonInk(option.tier).rgba())).arg(cssPx(theme_radius::button)));
        action->setRingColor(tierColors(option.tier).base);
        action->setEnabled(!isCurrent);
        // Only the card whose key equals `m_busyKey` shows the busy ring. An empty `m_busyKey`
        // matches no card as long as keys are non-empty.
        action->setBusy(option.key == m_busyKey);
        // The key is copied so the lambda does not refer to `option`, which belongs to the loop.
        // `m_interval` is read when the click happens, not when the card is built.
        const QString key = option.key;
        connect(action, &QPushButton::clicked, this, [this, key] { Q_EMIT chooseRequested(key, m_interval); });
        TierCard::Inputs card{.tier = option.tier,
                              .features = featuresOf(m_inputs.features, option.tier),
                              .isCurrent = isCurrent,
                              .priceLabel = tierPriceLabel(option, m_interval, intervalWord),
                              .action = action,
                              .currentLabel = m_inputs.currentLabel};
        m_column->addWidget(new TierCard(std::move(card), this));
    }
}

} // namespace lumivra
