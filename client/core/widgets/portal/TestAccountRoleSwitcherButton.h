#pragma once

#include "core/auth/PortalRole.h"

#include <QToolButton>

#include <qcoro/qcorotask.h>

#include <functional>

namespace lumivra::widgets {

// For test accounts: a swap icon that opens a sheet of the six portals and
// moves the account to the chosen one ("switch_test_account_role").
class TestAccountRoleSwitcherButton final : public QToolButton {
    Q_OBJECT
public:
    explicit TestAccountRoleSwitcherButton(QWidget *parent = nullptr);

    // Opens the sheet of roles.
    void openSheet();
    // Switches to `role`: the backend call, then a fresh profile and that portal.
    QCoro::Task<void> switchTo(PortalRole role);
};

} // namespace lumivra::widgets
