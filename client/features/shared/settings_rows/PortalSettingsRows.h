#pragma once

#include "core/theme/ThemeColors.h"
#include "core/auth/SubscriptionTier.h"
#include "core/widgets/tutorial/TutorialStep.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QVBoxLayout;
class QWidget;

namespace lumivra::settings_rows {

// The red of destructive rows (delete account, log out).
inline constexpr QRgb kDestructiveColor = theme_colors::danger;

using TutorialStepsBuilder = std::function<widgets::TutorialSteps(SubscriptionTier tier, const QString &languageCode)>;

// A settings screen's frame: the app bar with `title` above a scrolling
// centred column; returns the column's layout for the groups.
QVBoxLayout *settingsPage(QWidget *screen, const QString &title);

// "Language" with the current language's name; opens the language sheet.
QWidget *languageRow(QWidget *screen, const QString &title);
// The theme row (label from the theme texts); opens the theme picker.
QWidget *themeRow(QWidget *screen);
// A row that pushes `path`.
QWidget *pushRow(const QString &title, const QString &iconName, const QString &path, const QString &subtitle = {},
                 std::optional<QColor> color = std::nullopt);
// "Replay tutorial": shows the role's tutorial for the current profile's tier
// (free while no profile is loaded), whether or not it was seen.
QWidget *replayTutorialRow(QWidget *screen, TutorialStepsBuilder steps);
// The tier the replayed tutorial is built for.
SubscriptionTier currentTierOrFree();
// "Delete account" (red), pushing "/delete-account".
QWidget *deleteAccountRow(const QString &title);
// "Log out" (red): signs out, ends a test run and returns to "/".
QWidget *logOutRow(QWidget *screen, const QString &title);

} // namespace lumivra::settings_rows
