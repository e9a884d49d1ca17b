/*
 * Builds the agent portal's home page: a header or greeting, a column of action tiles that
 * navigate when tapped, and the tutorial trigger that wraps everything. Texts come from
 * agentHomeContent for the language current at construction. Every tile is kept in m_tiles under a
 * fixed key so that tile() can find it. Settings opens from either the Platinum header or the
 * greeting's button, both through openSettings, and the leaderboard tile passes a tier check
 * first.
 */
#include "features/agent/home/AgentHomeScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/PortalHeader.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "core/widgets/tutorial/PortalTutorialTrigger.h"
#include "features/agent/home/AgentTutorialSteps.h"
#include "features/agent/home/content/AgentHomeContent.h"
#include "features/shared/subscription/TierGate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivra {

namespace {

constexpr QRgb kLeaderboardOrange = theme_colors::tileOrange;
// Profile id of the test-run account; only that profile gets the how-to-become-an-agent tile.
const QString kTestRunProfileId = QStringLiteral("test-run");

// A free function, so it can be handed to PortalHeader as a plain callback and also connected to
// the greeting's button.
void openSettings()
{
    routerProvider().push(QStringLiteral("/agent/settings"));
}

} // namespace

AgentHomeScreen::AgentHomeScreen(const Profile &profile, QWidget *parent) : QWidget(parent), m_profile(profile)
{
    setObjectName(QStringLiteral("AgentHomeScreen"));
    // The language is read only once, so the texts built here do not follow a later locale change
    // unless the screen is built again.
    const QString language = localeProvider().languageCode();
    const AgentHomeContent &texts = localized(agentHomeContent(), language);

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout *column = portal_home::homeColumn(content, contentLayout);

    if (profile.tier == SubscriptionTier::Platinum) {
        column->addWidget(new widgets::PortalHeader(profile, &openSettings, content));
    } else {
        column->addWidget(greetingRow(content));
    }
    column->addSpacing(theme_space::gap);

    // Every tile passes through here: it gets a tileKey property and an m_tiles entry, which
    // tile() reads. Its colour defaults to the brand colour, and it has no subtitle unless one is
    // given.
    const auto addTile = [&](const QString &key, const QString &title, const QString &icon, std::function<void()> onTap,
                             QColor color = QColor(widgets::kBrandColor), const QString &subtitle = {}) {
        auto *tile = new widgets::ActionTile(title, icon, std::move(onTap), color, subtitle, content);
        tile->setProperty("tileKey", key);
        m_tiles.insert(key, tile);
        column->addWidget(tile);
    };
    // Captures the path by value so the returned callback stays valid after the constructor
    // returns.
    const auto pushTo = [](const QString &path) { return [path] { routerProvider().push(path); }; };

    // Users whose role is not Agent get a way back to their own portal's home, which calls go
    // rather than push. In English, a role label X gives "Back to my X portal".
    if (profile.role != PortalRole::Agent) {
        const QString home = routeBase(profile.role);
        addTile(QStringLiteral("backToPortal"), texts.backToMy + portalRoleLabel(profile.role, language) + texts.portalSuffix,
                QStringLiteral("arrow_back"), [home] { routerProvider().go(home); });
    }
    if (profile.id == kTestRunProfileId) {
        addTile(QStringLiteral("howToBecome"), texts.howToBecome, QStringLiteral("info_outline"),
                pushTo(QStringLiteral("/become-agent")));
    }

    column->addWidget(portal_home::sectionHeader(texts.yourAgency, content));
    // Unlike the other tiles, this one does not route directly: the tap runs openLeaderboard,
    // which checks the tier first.
    addTile(QStringLiteral("leaderboard"), texts.leaderboard, QStringLiteral("leaderboard"), [this] { openLeaderboard(); },
            QColor(kLeaderboardOrange), texts.leaderboardSubtitle);
    addTile(QStringLiteral("ledger"), texts.ledger, QStringLiteral("receipt_long"), pushTo(QStringLiteral("/agent/commission")),
            QColor(widgets::kBrandColor), texts.ledgerSubtitle);
    addTile(QStringLiteral("extraResources"), texts.extraResources, QStringLiteral("folder"),
            pushTo(QStringLiteral("/agent/resources")), QColor(widgets::kBrandColor), texts.extraResourcesSubtitle);

    column->addWidget(portal_home::sectionHeader(texts.resources, content));
    addTile(QStringLiteral("dailyTips"), texts.dailyTips, QStringLiteral("lightbulb"),
            pushTo(QStringLiteral("/daily-tips/agent")));
    addTile(QStringLiteral("demoPortals"), texts.demoPortals, QStringLiteral("visibility"),
            pushTo(QStringLiteral("/agent/demo")), QColor(widgets::kBrandColor), texts.demoPortalsSubtitle);
    column->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The content widget is handed to the trigger, and only the trigger goes into this screen's
    // layout; the trigger also receives the tier and agentTutorialSteps to build its steps.
    m_trigger = new widgets::PortalTutorialTrigger(QStringLiteral("agent"), profile.tier, &agentTutorialSteps, content,
                                                   this);
    layout->addWidget(m_trigger);
}

QWidget *AgentHomeScreen::greetingRow(QWidget *parent) const
{
    const AgentHomeContent &texts = localized(agentHomeContent(), localeProvider().languageCode());
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("agentGreetingRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *greeting = new QLabel(texts.hello + m_profile.displayName, row);
    greeting->setObjectName(QStringLiteral("agentGreeting"));
    greeting->setWordWrap(true);
    QFont heading = greeting->font();
    // A 28px bold heading. The label and the settings icon share the colour from onBackdropColor.
    heading.setPixelSize(28);
    heading.setBold(true);
    greeting->setFont(heading);
    const QColor onBackdrop = portal_home::onBackdropColor();
    QPalette palette = greeting->palette();
    palette.setColor(QPalette::WindowText, onBackdrop);
    greeting->setPalette(palette);
    // Stretch factor 1 lets the label take the spare width, which keeps the settings button at the
    // right of the row.
    layout->addWidget(greeting, 1);
    auto *settings = new QToolButton(row);
    settings->setObjectName(QStringLiteral("agentSettingsButton"));
    settings->setIcon(widgets::materialIcon(QStringLiteral("settings"), onBackdrop, 24));
    settings->setIconSize(QSize(24, 24));
    settings->setToolTip(texts.settings);
    settings->setAutoRaise(true);
    settings->setCursor(Qt::PointingHandCursor);
    // The row is the connection's context, so the connection ends when the row is deleted.
    connect(settings, &QToolButton::clicked, row, &openSettings);
    layout->addWidget(settings, 0, Qt::AlignVCenter);
    return row;
}

void AgentHomeScreen::openLeaderboard()
{
    const AgentHomeContent &texts = localized(agentHomeContent(), localeProvider().languageCode());
    // Navigates only when checkTierAccess returns true for Platinum; otherwise nothing is pushed
    // here.
    if (checkTierAccess(this, m_profile.tier, texts.leaderboardDescription, texts.leaderboardFeature,
                        SubscriptionTier::Platinum)) {
        routerProvider().push(QStringLiteral("/agent/leaderboard"));
    }
}

} // namespace lumivra
