/*
 * Shows the signed-in agent's commission ledger inside a RefreshableList that fills the screen.
 * The constructor wires pull-to-refresh to invalidating the shared ledger holder and the holder's
 * changed signal to render, then renders once. Refresh therefore never draws anything itself; new
 * data reaches the screen through changed. Each render looks up the texts for the current
 * language, lets the list present any non-data state, and otherwise flattens the month groups into
 * a heading widget followed by one card per row.
 */
#include "features/agent/commission/CommissionLedgerScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/portal/ActionTile.h"
#include "features/agent/commission/CommissionLedgerProvider.h"
#include "features/agent/commission/CommissionMonthGroup.h"
#include "features/agent/commission/content/CommissionLedgerContent.h"
#include "core/widgets/kit/RefreshableList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivra {

namespace {

constexpr QRgb kPaidGreen = theme_colors::success;
constexpr QRgb kPendingOrange = theme_colors::alertOrange;

// Sets text, object name and stylesheet in one step; the object names give each piece a fixed
// handle for styling and lookup.
QLabel *label(const QString &text, const QString &objectName, const QString &style, QWidget *parent)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(objectName);
    result->setStyleSheet(style);
    return result;
}

// The outer widget only adds a top gap above the tinted band, spacing the months apart; the key
// label takes stretch factor 1 so the month total sits at the right edge.
QWidget *monthHeading(const CommissionMonthGroup &group)
{
    auto *spaced = new QWidget;
    auto *spacing = new QVBoxLayout(spaced);
    spacing->setContentsMargins(0, theme_space::gap, 0, 0);
    auto *heading = new QWidget(spaced);
    spacing->addWidget(heading);
    heading->setObjectName(QStringLiteral("ledgerMonthHeading"));
    // A light band keeps the heading readable over any backdrop.
    heading->setAttribute(Qt::WA_StyledBackground);
    heading->setStyleSheet(
        themeStyle(QStringLiteral("#ledgerMonthHeading { background: {white@0.85}; border-radius: %1; }"))
            .arg(cssPx(theme_radius::innerBox)));
    auto *row = new QHBoxLayout(heading);
    row->setContentsMargins(theme_space::block, theme_space::small, theme_space::beside, theme_space::small);
    row->addWidget(label(group.key, QStringLiteral("ledgerMonthKey"),
                         themeStyle(QStringLiteral("font-size: 16px; font-weight: 600; color: {heading};")), heading),
                   1);
    row->addWidget(label(formatDollars(group.total), QStringLiteral("ledgerMonthTotal"),
                         themeStyle(QStringLiteral("font-size: 16px; font-weight: 700; color: {brand};")), heading));
    return spaced;
}

QWidget *rowCard(const CommissionRow &entry, const CommissionLedgerContent &texts)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("ledgerRow"));
    // The dynamic property marks bonus rows so they can be told apart without reading their text.
    card->setProperty("subAgentBonus", entry.isSubAgentBonus);
    card->setStyleSheet(QStringLiteral("QFrame#ledgerRow { background: white; border-radius: %1; }")
                            .arg(cssPx(theme_radius::card)));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(theme_space::beside, theme_space::list, theme_space::beside, theme_space::list);
    row->setSpacing(theme_space::beside);
    auto *icon = new QLabel(card);
    icon->setObjectName(QStringLiteral("ledgerRowIcon"));
    const QString iconName = entry.isSubAgentBonus ? QStringLiteral("account_tree") : QStringLiteral("person");
    icon->setProperty("iconName", iconName);
    // Rendered at 26 logical pixels in the brand colour, scaled by the card's device pixel ratio
    // so it stays sharp on high-density screens.
    icon->setPixmap(widgets::materialPixmap(iconName, QColor(widgets::kBrandColor), 26, card->devicePixelRatioF()));
    row->addWidget(icon);

    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(theme_space::lines);
    textColumn->addWidget(label(entry.subscriberName, QStringLiteral("ledgerRowName"),
                            themeStyle(QStringLiteral("font-size: 15px; font-weight: 600; color: {heading};")), card));
    // A bonus row with gross 49.9 reads "Sub-agent bonus · gross $49.90", and an ordinary row
    // reads "Gross $49.90".
    const QString prefix = entry.isSubAgentBonus ? texts.bonusPrefix : texts.grossPrefix;
    textColumn->addWidget(label(prefix + formatDollars(entry.grossAmount), QStringLiteral("ledgerRowSubtitle"),
                            themeStyle(QStringLiteral("font-size: 13px; color: {muted};")), card));
    row->addLayout(textColumn, 1);

    auto *amounts = new QVBoxLayout;
    amounts->setSpacing(theme_space::lines);
    auto *amount = label(formatDollars(entry.commissionAmount), QStringLiteral("ledgerRowAmount"),
                         themeStyle(QStringLiteral("font-size: 15px; font-weight: 700; color: {heading};")), card);
    amount->setAlignment(Qt::AlignRight);
    amounts->addWidget(amount);
    // A row counts as paid whenever paidAt holds a value, which fromJson sets for any non-empty
    // paid_at text even when it fails to parse.
    const bool paid = entry.paidAt.has_value();
    auto *status = label(paid ? texts.paid : texts.pending, QStringLiteral("ledgerRowStatus"),
                         QStringLiteral("font-size: 11px; font-weight: 600; color: %1;")
                             .arg(QColor(paid ? kPaidGreen : kPendingOrange).name()),
                         card);
    status->setAlignment(Qt::AlignRight);
    amounts->addWidget(status);
    row->addLayout(amounts);
    return card;
}

} // namespace

CommissionLedgerScreen::CommissionLedgerScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CommissionLedgerScreen"));
    const CommissionLedgerContent &texts = localized(commissionLedgerContent(), localeProvider().languageCode());
    // The texts fetched here only supply the list title; render fetches them again each time it
    // runs.
    m_list = RefreshableList::fillScreen(this, texts.title);
    connect(m_list, &RefreshableList::refreshRequested, this, &CommissionLedgerScreen::refresh);
    connect(&commissionLedgerProvider(), &Notifier::changed, this, &CommissionLedgerScreen::render);
    render();
}

void CommissionLedgerScreen::refresh()
{
    commissionLedgerProvider().invalidate();
}

void CommissionLedgerScreen::render()
{
    const CommissionLedgerContent &texts = localized(commissionLedgerContent(), localeProvider().languageCode());
    const auto &state = commissionLedgerProvider().value();
    // Render stops here unless showStateOf reports data to draw; the load-failure and empty texts
    // are what it receives for the other states.
    if (!m_list->showStateOf(state, texts.loadFailed, texts.empty)) {
        return;
    }
    QList<QWidget *> items;
    // Months come in the order of their first row, which the repository sorts newest first, and
    // each heading is followed by that month's cards.
    for (const CommissionMonthGroup &group : groupCommissionByMonth(state.data())) {
        items.append(monthHeading(group));
        for (const CommissionRow &entry : group.rows) {
            items.append(rowCard(entry, texts));
        }
    }
    m_list->showItems(items);
}

} // namespace lumivra
