/*
 * Builds the school portal's home column: the profile header, a People section with three roster
 * tiles, and a Grow section with agency, newsletters and messaging tiles. Each tile is stored by
 * key in m_tiles and tagged with a "tileKey" property. Taps push fixed routes, except messaging,
 * which goes through openMessaging and its optional override. The whole column is handed to a
 * PortalTutorialTrigger, the only widget in this screen's layout.
 */
#include "features/school/home/SchoolHomeScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/router/RouterProvider.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/PortalHeader.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "core/widgets/tutorial/PortalTutorialTrigger.h"
#include "features/school/home/SchoolTutorialSteps.h"
#include "features/school/home/content/SchoolHomeContent.h"

#include <QVBoxLayout>

namespace lumivra {

namespace {
constexpr QRgb kMessagingGreen = theme_colors::tileGreen;
}

SchoolHomeScreen::SchoolHomeScreen(const Profile &profile, MessagingAction messagingAction, QWidget *parent)
    : QWidget(parent), m_openMessaging(std::move(messagingAction))
{
    setObjectName(QStringLiteral("SchoolHomeScreen"));
    // Texts are picked once, from the language in effect at construction.
    const SchoolHomeContent &texts = localized(schoolHomeContent(), localeProvider().languageCode());

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout *column = portal_home::homeColumn(content, contentLayout);

    column->addWidget(new widgets::PortalHeader(profile, [] { routerProvider().push(QStringLiteral("/school/settings")); },
                                                content));
    column->addSpacing(theme_space::gap);
    // Adds a tile under the current section. Color defaults to the brand color and subtitle to
    // empty, so only the agency and messaging tiles pass them.
    const auto addTile = [&](const QString &key, const QString &title, const QString &icon, std::function<void()> onTap,
                             QColor color = QColor(widgets::kBrandColor), const QString &subtitle = {}) {
        auto *tile = new widgets::ActionTile(title, icon, std::move(onTap), color, subtitle, content);
        tile->setProperty("tileKey", key);
        m_tiles.insert(key, tile);
        column->addWidget(tile);
    };
    // Returns a closure that holds its own copy of the path, because the tile keeps the callback
    // after the constructor returns.
    const auto pushTo = [](const QString &path) { return [path] { routerProvider().push(path); }; };

    column->addWidget(portal_home::sectionHeader(texts.people, content));
    addTile(QStringLiteral("manageTeachers"), texts.manageTeachers, QStringLiteral("co_present"),
            pushTo(QStringLiteral("/school/members/teacher")));
    addTile(QStringLiteral("manageStudents"), texts.manageStudents, QStringLiteral("school"),
            pushTo(QStringLiteral("/school/members/student")));
    addTile(QStringLiteral("manageParents"), texts.manageParents, QStringLiteral("family_restroom"),
            pushTo(QStringLiteral("/school/members/parent")));

    column->addWidget(portal_home::sectionHeader(texts.grow, content));
    addTile(QStringLiteral("agency"), texts.agency, QStringLiteral("handshake"), pushTo(QStringLiteral("/school/agency")),
            QColor(widgets::kBrandColor), texts.agencySubtitle);
    addTile(QStringLiteral("newsletters"), texts.newsletters, QStringLiteral("campaign"),
            pushTo(QStringLiteral("/school/newsletters")));
    // Messaging is the only tile without a fixed route.
    addTile(QStringLiteral("messaging"), texts.messaging, QStringLiteral("chat"), [this] { openMessaging(); },
            QColor(kMessagingGreen));
    column->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The trigger gets the content widget and the steps function rather than built steps, along
    // with the profile's tier.
    m_trigger = new widgets::PortalTutorialTrigger(QStringLiteral("school"), profile.tier, &schoolTutorialSteps, content,
                                                   this);
    layout->addWidget(m_trigger);
}

void SchoolHomeScreen::openMessaging()
{
    // An override receives this screen as the home widget and replaces the route push entirely.
    if (m_openMessaging) {
        m_openMessaging(this);
        return;
    }
    routerProvider().push(QStringLiteral("/messaging"));
}

} // namespace lumivra
