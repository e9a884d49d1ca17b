/*
 * A tool button that lets a test account switch its portal role. A click opens a bottom sheet with
 * one row per portal role. Tapping a row dismisses the sheet and starts switchTo, a coroutine that
 * asks the profile repository to switch. On success it invalidates the current profile and routes
 * to the role's base path; on failure it shows the error in a message bar. QPointer checks let
 * each step skip its work if the button or the sheet is already gone.
 */
#include "core/widgets/portal/TestAccountRoleSwitcherButton.h"

#include "core/auth/AuthProviders.h"
#include "core/i18n/LocaleNotifier.h"
#include "core/i18n/Localized.h"
#include "core/router/RouterProvider.h"
#include "core/shell/content/TestAccountRoleSwitcherContent.h"
#include "core/auth/ProfileRepository.h"
#include "core/widgets/kit/BottomSheet.h"
#include "core/widgets/kit/MaterialIcon.h"
#include "core/widgets/kit/MessageBar.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/SettingsRow.h"

#include <QJsonObject>
#include <memory>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivra::widgets {

namespace {

const TestAccountRoleSwitcherContent &texts()
{
    // The texts are looked up on each call, so the tooltip and sheet texts follow the language at
    // that moment.
    return localized(testAccountRoleSwitcherContent(), localeProvider().languageCode());
}

} // namespace

TestAccountRoleSwitcherButton::TestAccountRoleSwitcherButton(QWidget *parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("TestAccountRoleSwitcherButton"));
    setIcon(materialIcon(QStringLiteral("swap_horiz"), QColor(kBrandColor), 24));
    setIconSize(QSize(24, 24));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(texts().tooltip);
    connect(this, &QToolButton::clicked, this, &TestAccountRoleSwitcherButton::openSheet);
}

void TestAccountRoleSwitcherButton::openSheet()
{
    const QString language = localeProvider().languageCode();
    auto *list = new QWidget;
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The rows need the sheet that holds them, which exists only once it opens.
    auto sheet = std::make_shared<QPointer<BottomSheet>>();
    QPointer<TestAccountRoleSwitcherButton> self(this);
    for (const PortalRole role : allPortalRoles()) {
        auto *row = new SettingsRow(portalRoleLabel(role, language), QStringLiteral("person"), {}, std::nullopt,
                                    [self, sheet, role] {
                                        if (*sheet) {
                                            (*sheet)->dismiss();
                                        }
                                        if (self) {
                                            self->switchTo(role);
                                        }
                                    },
                                    list);
        // Names such as "RoleRow_" plus the stored role name let tests find each row.
        row->setObjectName(QStringLiteral("RoleRow_") + storedName(role));
        layout->addWidget(row);
    }
    *sheet = BottomSheet::open(this, texts().sheetTitle, list);
}

QCoro::Task<void> TestAccountRoleSwitcherButton::switchTo(PortalRole role)
{
    // The coroutine can resume after the button is destroyed, so this guard is checked after the
    // await before any member is touched.
    QPointer<TestAccountRoleSwitcherButton> self(this);
    QString failure;
    try {
        co_await ProfileRepository().switchTestAccountRole(role);
    } catch (const std::exception &error) {
        // The error is kept as text and handled only after the check that the button still exists.
        failure = QString::fromUtf8(error.what());
    }
    if (!self) {
        co_return;
    }
    // On failure the message bar shows the localised prefix and the error text, and the profile
    // and route stay as they were.
    if (!failure.isNull()) {
        MessageBar::show(self, texts().errorPrefix + failure);
        co_return;
    }
    // The current profile is invalidated before the route changes to the new role's base.
    currentProfileProvider().invalidate();
    routerProvider().go(routeBase(role));
}

} // namespace lumivra::widgets
