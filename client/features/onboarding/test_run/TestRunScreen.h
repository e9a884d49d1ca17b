#pragma once

#include "core/auth/PortalRole.h"

#include <QWidget>

class QPushButton;

namespace lumivra {

// The landing page: a test run of any portal as a guest, without an account,
// or the way to sign in or up.
class TestRunScreen final : public QWidget {
    Q_OBJECT
public:
    explicit TestRunScreen(QWidget *parent = nullptr);

    [[nodiscard]] QPushButton *roleButton(PortalRole role) const;
    // Starts the guest test run of `role`.
    static void startTestRun(PortalRole role);
};

} // namespace lumivra
