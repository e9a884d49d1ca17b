#include "features/shared/portal_home/PortalHomePage.h"

#include "core/auth/AuthProviders.h"
#include "core/theme/ThemeMetrics.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/PortalHeader.h"
#include "core/widgets/account/AccountUi.h"

#include <QVBoxLayout>

namespace lumivra {

namespace {

constexpr int kHomeMaxWidth = 720;

// The tutorial belongs to the user whose home this is: none in test runs, and
// none when another user's portal is only being previewed.
std::optional<QString> ownerSignedIn(const QString &profileId)
{
    if (testRunActiveProvider().value()) {
        return std::nullopt;
    }
    const std::optional<QString> userId = currentUserIdProvider().value();
    if (!userId || *userId != profileId) {
        return std::nullopt;
    }
    return userId;
}

} // namespace

PortalHomePage::PortalHomePage(const Profile &profile, const QString &roleKey,
                               widgets::PortalTutorialTrigger::StepsBuilder steps, std::function<void()> onSettings,
                               QWidget *parent)
    : QWidget(parent)
{
    auto *page = new QWidget();
    page->setObjectName(QStringLiteral("PortalHomeContent"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // Never on a card: the header is drawn for the backdrop and each tile is its own card.
    m_column = account_ui::centredColumn(page, pageLayout, kHomeMaxWidth, account_ui::OnBackdrop::Bare);
    m_column->setSpacing(widgets::ActionTile::kSpacing);
    m_column->addWidget(new widgets::PortalHeader(profile, std::move(onSettings), page));
    m_column->addSpacing(theme_space::gap);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    widgets::PortalTutorialTrigger::Environment environment;
    environment.userId = [profileId = profile.id] { return ownerSignedIn(profileId); };
    m_trigger = new widgets::PortalTutorialTrigger(roleKey, profile.tier, std::move(steps), page, this, environment);
    layout->addWidget(m_trigger);
}

} // namespace lumivra
