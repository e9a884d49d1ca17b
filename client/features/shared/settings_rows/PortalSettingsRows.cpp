/*
 * Builds the settings page frame and the rows portal settings screens share: language, theme,
 * navigation, tutorial replay, delete account and log out. Rows that open dialogs hold the screen
 * through a QPointer, so a click after the screen is gone does nothing.
 */
#include "features/shared/settings_rows/PortalSettingsRows.h"

#include "core/auth/AuthProviders.h"
#include "core/auth/LogOut.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/SupportedLanguages.h"
#include "core/router/RouterProvider.h"
#include "core/theme/ThemeMetrics.h"
#include "core/theme/ThemePackContent.h"
#include "core/widgets/LanguagePicker.h"
#include "core/widgets/portal/SettingsRow.h"
#include "core/widgets/theme/ThemePicker.h"
#include "core/widgets/tutorial/TutorialDialog.h"
#include "core/widgets/account/AccountUi.h"
#include "core/widgets/portal/PortalHomeLayout.h"

#include <QPointer>
#include <QVBoxLayout>

namespace lumivra::settings_rows {

namespace {
constexpr int kSettingsColumnWidth = 640;
}

// Installs a zero-margin vertical layout on screen with the backdrop app bar on top. It then
// returns the centred inner column of at most kSettingsColumnWidth, where callers add their rows.
QVBoxLayout *settingsPage(QWidget *screen, const QString &title)
{
    auto *layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(portal_home::backdropAppBar(screen, title));
    QVBoxLayout *column =
        account_ui::centredColumn(screen, layout, kSettingsColumnWidth, account_ui::OnBackdrop::Bare);
    column->setSpacing(theme_space::section);
    return column;
}

QWidget *languageRow(QWidget *screen, const QString &title)
{
    // The language name shown as the subtitle is read once, when the row is built.
    const QString current = localeDisplayName(localeProvider().languageCode());
    // The row can outlive the screen, so the click handler checks the guarded pointer before
    // opening the picker.
    QPointer<QWidget> owner(screen);
    return new widgets::SettingsRow(title, QStringLiteral("language"), current, std::nullopt, [owner] {
        if (owner) {
            showLanguagePicker(owner);
        }
    });
}

QWidget *themeRow(QWidget *screen)
{
    const QString title = QString::fromUtf8(themePackContentFor(localeProvider().languageCode()).settingsTitle);
    QPointer<QWidget> owner(screen);
    return new widgets::SettingsRow(title, QStringLiteral("palette"), {}, std::nullopt, [owner] {
        if (owner) {
            widgets::showThemePicker(owner);
        }
    });
}

QWidget *pushRow(const QString &title, const QString &iconName, const QString &path, const QString &subtitle,
                 std::optional<QColor> color)
{
    // The path is captured by value, so the row navigates to the route it was given even after the
    // caller's string is gone.
    return new widgets::SettingsRow(title, iconName, subtitle, color, [path] { routerProvider().push(path); });
}

// Free is returned when the profile has no data yet or its data pointer is null.
SubscriptionTier currentTierOrFree()
{
    const auto &profile = currentProfileProvider().value();
    if (profile.hasData() && profile.data()) {
        return profile.data()->tier;
    }
    return SubscriptionTier::Free;
}

QWidget *replayTutorialRow(QWidget *screen, TutorialStepsBuilder steps)
{
    const QString language = localeProvider().languageCode();
    const QString title = QString::fromUtf8(widgets::tutorialChromeFor(language).replayTutorial);
    QPointer<QWidget> owner(screen);
    return new widgets::SettingsRow(title, QStringLiteral("play_circle_outline"), {}, std::nullopt,
                                    [owner, steps = std::move(steps)] {
                                        if (!owner) {
                                            return;
                                        }
                                        // The language is read again at click time, so the
                                        // tutorial uses the current language rather than the one
                                        // that set the row title.
                                        const QString code = localeProvider().languageCode();
                                        // Steps are built fresh on each click from the current
                                        // tier and language code.
                                        widgets::showPortalTutorial(owner, code, steps(currentTierOrFree(), code));
                                    });
}

QWidget *deleteAccountRow(const QString &title)
{
    // Reuses pushRow with the destructive colour and an empty subtitle, so the row only navigates
    // to the delete-account route.
    return pushRow(title, QStringLiteral("delete_forever"), QStringLiteral("/delete-account"), {},
                   QColor(kDestructiveColor));
}

QWidget *logOutRow(QWidget *screen, const QString &title)
{
    QPointer<QWidget> owner(screen);
    // Logging out needs a live widget, so the click is skipped if the screen has been destroyed.
    return new widgets::SettingsRow(title, QStringLiteral("logout"), {}, QColor(kDestructiveColor), [owner] {
        if (owner) {
            logOut(owner);
        }
    });
}

} // namespace lumivra::settings_rows
