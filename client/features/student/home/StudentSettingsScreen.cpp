/*
 * Builds the student's settings page: an app bar, then a centred column up to 560 wide holding
 * three settings groups, the last untitled and holding two danger-coloured rows. settingsRow makes
 * each row and names it, so row() can find it later. Navigation rows get a pushing callback; the
 * language, theme, tutorial and log-out rows instead call a dialog or action with this screen.
 * groups() reads the built widgets back into titles, and replayTutorial rebuilds the tutorial
 * steps from the current profile's tier.
 */
#include "features/student/home/StudentSettingsScreen.h"

#include "core/theme/ThemeColors.h"
#include "core/theme/ThemeMetrics.h"

#include "core/auth/AuthProviders.h"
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
#include "core/widgets/account/AccountUi.h"
#include "features/student/home/StudentTutorialSteps.h"
#include "features/student/home/content/StudentSettingsScreenContent.h"

#include <QBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivra {

namespace {

const QColor kDanger(theme_colors::danger);

widgets::SettingsRow *settingsRow(const char *name, const QString &title, const char *icon,
                                  std::function<void()> onTap, std::optional<QColor> color = std::nullopt)
{
    // The empty braces pass a default-constructed third argument. The colour stays unset unless a
    // caller gives one, and only the two rows of the last group do.
    auto *row = new widgets::SettingsRow(title, QString::fromLatin1(icon), {}, color, std::move(onTap));
    row->setObjectName(QString::fromLatin1(name));
    return row;
}

// A grey value at the row's right end, before its chevron.
widgets::SettingsRow *withTrailing(widgets::SettingsRow *row, const QString &text)
{
    auto *label = new QLabel(text, row);
    label->setObjectName(QStringLiteral("SettingsRowTrailing"));
    label->setStyleSheet(themeStyle(QStringLiteral("color: {muted};")));
    // Inserting at count − 1 puts the label before the layout's last item; when the row's layout
    // is not a box layout, no insert happens.
    if (auto *box = qobject_cast<QBoxLayout *>(row->layout())) {
        box->insertWidget(box->count() - 1, label);
    }
    return row;
}

std::function<void()> pushing(const char *location)
{
    // The lambda keeps the raw pointer, so the location must outlive it; every call here passes a
    // string literal, which lasts for the whole program.
    return [location] { routerProvider().push(QString::fromLatin1(location)); };
}

} // namespace

StudentSettingsScreen::StudentSettingsScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StudentSettingsScreen"));
    const QString language = localeProvider().languageCode();
    const StudentSettingsScreenContent &texts = localized(studentSettingsScreenContent(), language);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(account_ui::appBar(this, texts.title));
    QVBoxLayout *column = account_ui::centredColumn(this, layout, 560, account_ui::OnBackdrop::Bare);
    column->setSpacing(theme_space::section);

    column->addWidget(new widgets::SettingsGroup(
        texts.accountGroup,
        {withTrailing(settingsRow("LanguageRow", texts.language, "language", [this] { showLanguagePicker(this); }),
                      localeDisplayName(language)),
         settingsRow("ThemeRow", QString::fromUtf8(themePackContentFor(language).settingsTitle), "palette",
                     [this] { widgets::showThemePicker(this); }),
         settingsRow("UpgradePlanRow", texts.upgradePlan, "workspace_premium", pushing("/upgrade-plan")),
         settingsRow("ChangePasswordRow", texts.changePassword, "lock", pushing("/change-password"))},
        this));
    column->addWidget(new widgets::SettingsGroup(
        texts.supportGroup,
        {settingsRow("ReplayTutorialRow", QString::fromUtf8(widgets::tutorialChromeFor(language).replayTutorial),
                     "replay", [this] { replayTutorial(); }),
         settingsRow("FaqsRow", texts.faqs, "help_outline", pushing("/faqs/student")),
         settingsRow("SuggestionsRow", texts.suggestionsBox, "lightbulb", pushing("/suggestions"))},
        this));
    column->addWidget(new widgets::SettingsGroup(
        QString(),
        {settingsRow("DeleteAccountRow", texts.deleteAccount, "delete_forever", pushing("/delete-account"), kDanger),
         settingsRow("LogOutRow", texts.logOut, "logout", [this] { logOut(this); }, kDanger)},
        this));
    column->addStretch(1);
}

widgets::SettingsRow *StudentSettingsScreen::row(const QString &objectName) const
{
    return findChild<widgets::SettingsRow *>(objectName);
}

QList<QPair<QString, QStringList>> StudentSettingsScreen::groups() const
{
    QList<QPair<QString, QStringList>> result;
    for (const widgets::SettingsGroup *group : findChildren<widgets::SettingsGroup *>()) {
        const QLabel *heading = group->findChild<QLabel *>(QStringLiteral("SettingsGroupTitle"));
        QStringList titles;
        for (const widgets::SettingsRow *row : group->findChildren<widgets::SettingsRow *>()) {
            titles.append(row->findChild<QLabel *>(QStringLiteral("SettingsRowTitle"))->text());
        }
        // A group with no child label named SettingsGroupTitle reports an empty string as its
        // title.
        result.append({heading ? heading->text() : QString(), titles});
    }
    return result;
}

void StudentSettingsScreen::replayTutorial()
{
    // Free until the profile has loaded.
    SubscriptionTier tier = SubscriptionTier::Free;
    const auto &profile = currentProfileProvider().value();
    // Both checks are needed: the provider may have no data yet, and its data is a pointer that
    // can be null; either way the tutorial uses the free tier.
    if (profile.hasData() && profile.data()) {
        tier = profile.data()->tier;
    }
    const QString language = localeProvider().languageCode();
    // The language is read at call time, so a replay after a language change builds that
    // language's steps.
    widgets::showPortalTutorial(this, language, studentTutorialSteps(tier, language));
}

} // namespace lumivra
