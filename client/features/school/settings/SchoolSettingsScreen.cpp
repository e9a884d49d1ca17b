/*
 * Builds the school's settings page as three groups of rows from the shared settings_rows helpers.
 * The account group holds language, theme, billing and password. Support holds tutorial replay,
 * FAQs and suggestions. A final untitled group holds account deletion and log-out. The texts are
 * looked up once, for the language current at construction.
 */
#include "features/school/settings/SchoolSettingsScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "features/school/home/SchoolTutorialSteps.h"
#include "features/school/settings/content/SchoolSettingsContent.h"
#include "core/widgets/portal/PortalHomeLayout.h"
#include "features/shared/settings_rows/PortalSettingsRows.h"

#include <QVBoxLayout>

namespace lumivra {

SchoolSettingsScreen::SchoolSettingsScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SchoolSettingsScreen"));
    using namespace settings_rows;
    const SchoolSettingsContent &texts = localized(schoolSettingsContent(), localeProvider().languageCode());
    QVBoxLayout *column = settingsPage(this, texts.title);
    column->addWidget(new widgets::SettingsGroup(
        texts.accountGroup,
        {languageRow(this, texts.language), themeRow(this),
         pushRow(texts.manageBilling, QStringLiteral("receipt"), QStringLiteral("/school/billing"),
                 texts.manageBillingSubtitle),
         pushRow(texts.changePassword, QStringLiteral("lock"), QStringLiteral("/change-password"))},
        this));
    column->addWidget(new widgets::SettingsGroup(
        texts.support,
        {replayTutorialRow(this, &schoolTutorialSteps),
         pushRow(texts.faqs, QStringLiteral("help_outline"), QStringLiteral("/faqs/teacher")),
         pushRow(texts.suggestions, QStringLiteral("lightbulb_outline"), QStringLiteral("/suggestions"))},
        this));
    column->addWidget(new widgets::SettingsGroup(QString(),
                                                 {deleteAccountRow(texts.deleteAccount), logOutRow(this, texts.logOut)},
                                                 this));
    // The stretch keeps the groups packed at the top of the page.
    column->addStretch(1);
}

} // namespace lumivra
