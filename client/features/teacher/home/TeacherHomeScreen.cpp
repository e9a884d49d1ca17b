/*
 * Builds the teacher home screen: a PortalHomePage header with a column of action tiles, where
 * tapping a tile pushes a route on the shared router. Texts are read once, for the language
 * current at construction, so the tiles keep that language until the screen is rebuilt. The
 * messaging tile goes through openMessaging, which either runs an injected action or checks for
 * the Platinum tier before opening messaging.
 */
#include "features/teacher/home/TeacherHomeScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/widgets/portal/ActionTile.h"
#include "features/shared/portal_home/HomeTileColors.h"
#include "features/shared/portal_home/PortalHomePage.h"
#include "features/shared/subscription/TierGate.h"
#include "features/teacher/home/TeacherTutorialSteps.h"
#include "features/teacher/home/content/TeacherHomeContent.h"

#include <QVBoxLayout>

namespace lumivra {

namespace {
void push(const QString &path)
{
    routerProvider().push(path);
}
} // namespace

TeacherHomeScreen::TeacherHomeScreen(const Profile &profile, std::function<void(QWidget *home)> messagingAction,
                                     QWidget *parent)
    : QWidget(parent), m_profile(profile), m_messagingAction(std::move(messagingAction))
{
    setObjectName(QStringLiteral("TeacherHomeScreen"));
    const TeacherHomeContent &texts = localized(teacherHomeContent(), localeProvider().languageCode());
    auto *layout = new QVBoxLayout(this);
    // With zero margins the portal page fills the whole screen.
    layout->setContentsMargins(0, 0, 0, 0);
    // The page receives the role name, the tutorial step builder and the settings gear action. It
    // supplies the column that the tiles below are added to.
    m_page = new PortalHomePage(profile, QStringLiteral("teacher"), &teacherTutorialSteps,
                                [] { push(QStringLiteral("/teacher/settings")); }, this);
    layout->addWidget(m_page);

    QVBoxLayout *column = m_page->column();
    const QColor theme = home_colors::themeColor();
    column->addWidget(new widgets::ActionTile(texts.dailyTips, QStringLiteral("lightbulb"),
                                              [] { push(QStringLiteral("/daily-tips/teacher")); }, theme));
    // The lambda captures this. The tile lives in the page's column inside this screen, so it does
    // not outlive the screen.
    column->addWidget(new widgets::ActionTile(texts.messaging, QStringLiteral("chat_bubble"),
                                              [this] { openMessaging(); }, home_colors::green()));
    // Agents switch portals with pushReplacement, so the teacher home is replaced rather than
    // stacked. Everyone else gets the become-agent entry, which is pushed normally.
    if (profile.isAgent) {
        column->addWidget(new widgets::ActionTile(texts.agentPortal, QStringLiteral("handshake"),
                                                  [] { routerProvider().pushReplacement(QStringLiteral("/agent")); },
                                                  home_colors::nearBlack(), texts.agentPortalSubtitle));
    } else {
        column->addWidget(new widgets::ActionTile(texts.becomeAgent, QStringLiteral("handshake"),
                                                  [] { push(QStringLiteral("/become-agent")); },
                                                  home_colors::nearBlack()));
    }
    column->addWidget(new widgets::ActionTile(texts.previewTitle, QStringLiteral("visibility"),
                                              [] { push(QStringLiteral("/preview/student")); }, theme,
                                              texts.previewSubtitle));
    column->addWidget(new widgets::ActionTile(texts.gameProgressTitle, QStringLiteral("rocket_launch"),
                                              [] { push(QStringLiteral("/teacher/game-progress")); },
                                              home_colors::deepOrange(), texts.gameProgressSubtitle));
    // The stretch keeps the tiles packed at the top of the column.
    column->addStretch(1);
}

void TeacherHomeScreen::openMessaging()
{
    // An injected action takes precedence and skips the tier check entirely; it receives this
    // screen as the home widget.
    if (m_messagingAction) {
        m_messagingAction(this);
        return;
    }
    const TeacherHomeContent &texts = localized(teacherHomeContent(), localeProvider().languageCode());
    // The texts are fetched again here because openMessaging can run without the constructor's
    // local record. The messaging route opens only when checkTierAccess returns true for the
    // profile's tier against Platinum.
    if (checkTierAccess(this, m_profile.tier, texts.messagingDescription, texts.messaging,
                        SubscriptionTier::Platinum)) {
        push(QStringLiteral("/messaging"));
    }
}

} // namespace lumivra
