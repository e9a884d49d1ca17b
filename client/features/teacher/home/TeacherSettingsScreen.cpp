/*
 * Builds the teacher settings page from shared settings rows in three groups: account, support,
 * and an untitled group for deleting the account and logging out. Row labels come from the teacher
 * settings record for the language current at construction. replayTutorial builds the teacher
 * tutorial for the current tier and language and shows it.
 */
#include "features/teacher/home/TeacherSettingsScreen.h"

#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "core/widgets/tutorial/TutorialDialog.h"
#include "features/teacher/home/TeacherTutorialSteps.h"
#include "features/teacher/home/content/TeacherSettingsContent.h"
#include "features/shared/settings_rows/PortalSettingsRows.h"

#include <QVBoxLayout>

namespace lumivra {

using widgets::SettingsGroup;

TeacherSettingsScreen::TeacherSettingsScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TeacherSettingsScreen"));
    const QString language = localeProvider().languageCode();
    const TeacherSettingsContent &texts = localized(teacherSettingsContent(), language);
    // settingsPage sets up the titled page on this widget and returns the column that the groups
    // are added to.
    QVBoxLayout *column = settings_rows::settingsPage(this, texts.title);
    column->addWidget(new SettingsGroup(
        texts.account,
        {settings_rows::languageRow(this, texts.language), settings_rows::themeRow(this),
         settings_rows::pushRow(texts.manageSubscription, QStringLiteral("workspace_premium"),
                                QStringLiteral("/upgrade-plan")),
         settings_rows::pushRow(texts.changePassword, QStringLiteral("lock"), QStringLiteral("/change-password"))},
        this));
    column->addWidget(new SettingsGroup(
        texts.support,
        {settings_rows::replayTutorialRow(this, &teacherTutorialSteps),
         settings_rows::pushRow(texts.faqs, QStringLiteral("help"), QStringLiteral("/faqs/teacher")),
         settings_rows::pushRow(texts.suggestionsBox, QStringLiteral("mail"), QStringLiteral("/suggestions"))},
        this));
    // Passing an empty title gives this last group no heading.
    column->addWidget(new SettingsGroup(QString(), {settings_rows::deleteAccountRow(texts.deleteAccount), settings_rows::logOutRow(this, texts.logOut)}, this));
    column->addStretch(1);
}

void TeacherSettingsScreen::replayTutorial()
{
    const QString language = localeProvider().languageCode();
    // The tier comes from currentTierOrFree and the language is read again at call time, so the
    // replay matches the account's current state.
    widgets::showPortalTutorial(this, language, teacherTutorialSteps(settings_rows::currentTierOrFree(), language));
}

} // namespace lumivra
