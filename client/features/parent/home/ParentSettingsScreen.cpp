/*
 * Builds the parent settings screen on a page from settings_rows::settingsPage and adds three
 * groups in order: account rows, support rows, and an untitled group of destructive and log-out
 * rows. Labels use the language active at construction, while replayTutorial() looks the language
 * up again each time it is called.
 */
#include "features/parent/home/ParentSettingsScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "core/widgets/tutorial/TutorialDialog.h"
#include "features/parent/home/ParentTutorialSteps.h"
#include "features/parent/home/content/ParentSettingsContent.h"
#include "features/shared/settings_rows/PortalSettingsRows.h"

#include <QColor>
#include <QVBoxLayout>

namespace lumivra {

using widgets::SettingsGroup;

ParentSettingsScreen::ParentSettingsScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ParentSettingsScreen"));
    const QString language = localeProvider().languageCode();
    const ParentSettingsContent &texts = localized(parentSettingsContent(), language);
    // settingsPage lays this widget out and returns the column that receives the groups.
    QVBoxLayout *column = settings_rows::settingsPage(this, texts.title);
    column->addWidget(new SettingsGroup(
        texts.account,
        {settings_rows::languageRow(this, texts.language), settings_rows::themeRow(this),
         settings_rows::pushRow(texts.changePassword, QStringLiteral("lock"), QStringLiteral("/change-password"))},
        this));
    column->addWidget(new SettingsGroup(
        texts.support,
        {settings_rows::replayTutorialRow(this, &parentTutorialSteps),
         settings_rows::pushRow(texts.faqs, QStringLiteral("help"), QStringLiteral("/faqs/parent")),
         settings_rows::pushRow(texts.suggestionsBox, QStringLiteral("mail"), QStringLiteral("/suggestions"))},
        this));
    // An empty QString title gives this group no heading. The child-deletion row passes {} for the
    // argument before the colour so it can set the destructive colour, built from
    // kDestructiveColor.
    column->addWidget(new SettingsGroup(QString(), {settings_rows::deleteAccountRow(texts.deleteMyAccount),
                                                    settings_rows::pushRow(texts.deleteChildAccount,
                                                                           QStringLiteral("person_remove"),
                                                                           QStringLiteral("/parent/delete-child"), {},
                                                                           QColor(settings_rows::kDestructiveColor)),
                                                    settings_rows::logOutRow(this, texts.logOut)}, this));
    column->addStretch(1);
}

void ParentSettingsScreen::replayTutorial()
{
    const QString language = localeProvider().languageCode();
    // The tier is passed through, but parentTutorialSteps ignores it, so every tier sees the same
    // steps.
    widgets::showPortalTutorial(this, language, parentTutorialSteps(settings_rows::currentTierOrFree(), language));
}

} // namespace lumivra
