/*
 * Builds the agent settings page from three SettingsGroup blocks and keeps the referral-agreement
 * row in step with the signed-contract provider. That row sits in a fixed slot widget inside the
 * account group. This lets it switch between its signed and unsigned forms without rebuilding the
 * group or changing its position. showContractRow runs once at construction and again on each
 * provider change, and it replaces the row only when the signed state differs from the one
 * currently shown.
 */
#include "features/agent/settings/AgentSettingsScreen.h"

#include "core/theme/ThemeColors.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "core/widgets/portal/SettingsRow.h"
#include "features/agent/contract/SignedContractProvider.h"
#include "features/agent/home/AgentTutorialSteps.h"
#include "features/agent/settings/content/AgentSettingsContent.h"
#include "core/widgets/portal/PortalHomeLayout.h"
#include "features/shared/settings_rows/PortalSettingsRows.h"

#include <QVBoxLayout>

namespace lumivra {

namespace {
// Icon colour for the signed row. The unsigned row passes std::nullopt instead.
constexpr QRgb kSignedGreen = theme_colors::success;
}

AgentSettingsScreen::AgentSettingsScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AgentSettingsScreen"));
    using namespace settings_rows;
    const AgentSettingsContent &texts = localized(agentSettingsContent(), localeProvider().languageCode());
    QVBoxLayout *column = settingsPage(this, texts.title);

    // Placeholder for the contract row. It must exist with a layout before showContractRow runs,
    // because that method adds to and removes from m_contractSlot->layout().
    m_contractSlot = new QWidget;
    auto *slotLayout = new QVBoxLayout(m_contractSlot);
    // Zero margins so the swapped-in row lines up with the other rows in the group.
    slotLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new widgets::SettingsGroup(
        texts.accountGroup,
        {languageRow(this, texts.language), themeRow(this),
         pushRow(texts.manageAccount, QStringLiteral("manage_accounts"), QStringLiteral("/agent/account"),
                 texts.manageAccountSubtitle),
         m_contractSlot, pushRow(texts.upgradePlan, QStringLiteral("workspace_premium"), QStringLiteral("/upgrade-plan")),
         pushRow(texts.changePassword, QStringLiteral("lock"), QStringLiteral("/change-password"))},
        this));
    column->addWidget(new widgets::SettingsGroup(
        texts.support,
        {replayTutorialRow(this, &agentTutorialSteps),
         pushRow(texts.faqs, QStringLiteral("help_outline"), QStringLiteral("/faqs/agent")),
         pushRow(texts.suggestions, QStringLiteral("lightbulb_outline"), QStringLiteral("/suggestions"))},
        this));
    column->addWidget(new widgets::SettingsGroup(QString(),
                                                 {deleteAccountRow(texts.deleteAccount), logOutRow(this, texts.logOut)},
                                                 this));
    column->addStretch(1);

    // The signal is connected before the first direct call, so any later change is caught. The
    // direct call draws the row from whatever state the provider holds now.
    connect(&hasSignedAgentContractProvider(), &Notifier::changed, this, &AgentSettingsScreen::showContractRow);
    showContractRow();
}

void AgentSettingsScreen::showContractRow()
{
    const AgentSettingsContent &texts = localized(agentSettingsContent(), localeProvider().languageCode());
    const auto &state = hasSignedAgentContractProvider().value();
    // Unsigned while the check loads or when it fails: the row still leads to the agreement.
    const bool signedAgreement = state.hasData() && state.data();
    // Skips the rebuild when a row exists and already shows the same state, so repeated signals
    // with the same answer keep the same widget. The first call always builds, because
    // m_contractRow starts null.
    if (m_contractRow != nullptr && signedAgreement == m_showsSigned) {
        return;
    }
    // Both forms of the row open the agreement screen; only the text, icon and colour differ.
    const auto open = [] { routerProvider().push(QStringLiteral("/agent/contract")); };
    auto *row = signedAgreement
                    ? new widgets::SettingsRow(texts.contractSigned, QStringLiteral("verified"),
                                               texts.contractSignedSubtitle, QColor(kSignedGreen), open, m_contractSlot)
                    : new widgets::SettingsRow(texts.contractUnsigned, QStringLiteral("edit_note"),
                                               texts.contractUnsignedSubtitle, std::nullopt, open, m_contractSlot);
    // deleteLater defers destruction to the event loop, so the old row is not destroyed while a
    // call from it could still be on the stack. It is removed from the layout first so that it
    // does not hold a place beside the new row.
    if (m_contractRow != nullptr) {
        m_contractSlot->layout()->removeWidget(m_contractRow);
        m_contractRow->deleteLater();
    }
    m_contractSlot->layout()->addWidget(row);
    m_contractRow = row;
    // m_showsSigned changes only together with m_contractRow, so the skip test always compares
    // against the row that is actually on screen.
    m_showsSigned = signedAgreement;
}

} // namespace lumivra
