/*
 * Builds the parent portal's home as a PortalHomePage that fills the widget, then appends section
 * headers and action tiles to the page's column in display order. Most tiles push a route through
 * routerProvider(). The agent tile replaces the current route instead. The messaging tile goes
 * through openMessaging(), which prefers the injected messaging action over the "/messaging"
 * route.
 */
#include "features/parent/home/ParentHomeScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "features/parent/home/ParentTutorialSteps.h"
#include "features/parent/home/content/ParentHomeContent.h"
#include "features/shared/portal_home/HomeTileColors.h"
#include "features/shared/portal_home/PortalHomePage.h"

#include <QVBoxLayout>

namespace lumivra {

namespace {
// Wraps a route in a callback that pushes it when a tile is tapped. Only the pointer is captured,
// so the string must outlive the callback; every caller here passes a string literal.
std::function<void()> pushing(const char *path)
{
    return [path] { routerProvider().push(QString::fromLatin1(path)); };
}
} // namespace

ParentHomeScreen::ParentHomeScreen(const Profile &profile, std::function<void(QWidget *home)> messagingAction,
                                   QWidget *parent)
    : QWidget(parent), m_messagingAction(std::move(messagingAction))
{
    setObjectName(QStringLiteral("ParentHomeScreen"));
    // Looked up once, so the tiles keep these labels even if the language changes while the screen
    // exists.
    const ParentHomeContent &texts = localized(parentHomeContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    // No margins, so the page alone sets the screen's padding.
    layout->setContentsMargins(0, 0, 0, 0);
    // The settings route becomes the page's own callback. parentTutorialSteps is passed as a
    // function pointer for the page to call, not called here.
    m_page = new PortalHomePage(profile, QStringLiteral("parent"), &parentTutorialSteps,
                                pushing("/parent/settings"), this);
    layout->addWidget(m_page);

    using widgets::ActionTile;
    // Tiles go into the page's column rather than into layout, so they sit inside the page's
    // frame, in the order they are added.
    QVBoxLayout *column = m_page->column();
    const QColor theme = home_colors::themeColor();
    column->addWidget(new widgets::HomeSectionHeader(texts.yourFamily));
    column->addWidget(new ActionTile(texts.addChildren, QStringLiteral("family_restroom"),
                                     pushing("/parent/add-children"), theme, texts.addChildrenSubtitle));
    column->addWidget(new ActionTile(texts.coaching, QStringLiteral("school"), pushing("/coaching"),
                                     home_colors::deepPurple(), texts.coachingSubtitle));
    column->addWidget(new ActionTile(texts.parentingTips, QStringLiteral("lightbulb"),
                                     pushing("/daily-tips/parent"), theme));
    // Captures this rather than a route, so a tap reaches openMessaging() and honours an injected
    // action.
    column->addWidget(new ActionTile(texts.messaging, QStringLiteral("chat_bubble"), [this] { openMessaging(); },
                                     home_colors::green()));
    column->addWidget(new ActionTile(texts.childMessages, QStringLiteral("shield"),
                                     pushing("/parent/child-messages"), home_colors::green(),
                                     texts.childMessagesSubtitle));
    column->addWidget(new ActionTile(texts.previewTitle, QStringLiteral("visibility"), pushing("/preview/student"),
                                     theme));
    column->addWidget(new ActionTile(texts.gameProgressTitle, QStringLiteral("rocket_launch"),
                                     pushing("/parent/game-progress"), home_colors::deepOrange(),
                                     texts.gameProgressSubtitle));
    column->addWidget(new widgets::HomeSectionHeader(texts.more));
    column->addWidget(new ActionTile(texts.upgradePlan, QStringLiteral("upgrade"), pushing("/parent/plan"), theme,
                                     texts.upgradePlanSubtitle));
    // Agents get a tile to their portal that replaces the current route; everyone else gets a tile
    // to apply. Exactly one of the two is added.
    if (profile.isAgent) {
        column->addWidget(new ActionTile(texts.agentPortal, QStringLiteral("handshake"),
                                         [] { routerProvider().pushReplacement(QStringLiteral("/agent")); },
                                         home_colors::nearBlack(), texts.agentPortalSubtitle));
    } else {
        column->addWidget(new ActionTile(texts.becomeAgent, QStringLiteral("handshake"), pushing("/become-agent"),
                                         home_colors::nearBlack()));
    }
    // The stretch keeps the tiles packed at the top when the page is taller than they are.
    column->addStretch(1);
}

void ParentHomeScreen::openMessaging()
{
    // An injected action wins and receives this screen as its home widget. The early return stops
    // the default route from opening as well.
    if (m_messagingAction) {
        m_messagingAction(this);
        return;
    }
    routerProvider().push(QStringLiteral("/messaging"));
}

} // namespace lumivra
