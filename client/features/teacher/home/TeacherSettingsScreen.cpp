#include "features/teacher/home/TeacherSettingsScreen.h"

#include "core/auth/LogOut.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/i18n/SupportedLanguages.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemePackContent.h"
#include "core/widgets/LanguagePicker.h"
#include "core/widgets/portal/SettingsGroup.h"
#include "core/widgets/portal/SettingsRow.h"
#include "core/widgets/theme/ThemePicker.h"
#include "core/widgets/tutorial/TutorialDialog.h"
#include "features/auth/ui/AccountUi.h"
#include "features/shared/portal_home/HomeTileColors.h"
#include "features/shared/portal_home/PortalSettingsActions.h"
#include "features/teacher/home/TeacherTutorialSteps.h"
#include "features/teacher/home/content/TeacherSettingsContent.h"

#include <QVBoxLayout>

namespace lumivra {

using widgets::SettingsGroup;
using widgets::SettingsRow;

TeacherSettingsScreen::TeacherSettingsScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TeacherSettingsScreen"));
    const QString language = localeProvider().languageCode();
    const TeacherSettingsContent &texts = localized(teacherSettingsContent(), language);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, texts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 640, account_ui::OnBackdrop::Bare);
    column->setSpacing(20);

    const auto push = [](const char *path) { return [path] { routerProvider().push(QString::fromLatin1(path)); }; };
    const QColor red = home_colors::destructiveRed();
    column->addWidget(new SettingsGroup(
        texts.account,
        {new SettingsRow(texts.language, QStringLiteral("language"), localeDisplayName(language), std::nullopt,
                         [this] { showLanguagePicker(this); }),
         new SettingsRow(QString::fromUtf8(themePackContentFor(language).settingsTitle), QStringLiteral("palette"), {},
                         std::nullopt, [this] { widgets::showThemePicker(this); }),
         new SettingsRow(texts.manageSubscription, QStringLiteral("workspace_premium"), {}, std::nullopt,
                         push("/upgrade-plan")),
         new SettingsRow(texts.changePassword, QStringLiteral("lock"), {}, std::nullopt, push("/change-password"))},
        this));
    column->addWidget(new SettingsGroup(
        texts.support,
        {new SettingsRow(QString::fromUtf8(widgets::tutorialChromeFor(language).replayTutorial),
                         QStringLiteral("play_circle"), {}, std::nullopt, [this] { replayTutorial(); }),
         new SettingsRow(texts.faqs, QStringLiteral("help"), {}, std::nullopt, push("/faqs/teacher")),
         new SettingsRow(texts.suggestionsBox, QStringLiteral("mail"), {}, std::nullopt, push("/suggestions"))},
        this));
    column->addWidget(new SettingsGroup(
        QString(),
        {new SettingsRow(texts.deleteAccount, QStringLiteral("delete"), {}, red, push("/delete-account")),
         new SettingsRow(texts.logOut, QStringLiteral("logout"), {}, red, [this] { logOut(this); })},
        this));
    column->addStretch(1);
}

void TeacherSettingsScreen::replayTutorial()
{
    const QString language = localeProvider().languageCode();
    widgets::showPortalTutorial(this, language, teacherTutorialSteps(portal_settings::currentTierOrFree(), language));
}

} // namespace lumivra
