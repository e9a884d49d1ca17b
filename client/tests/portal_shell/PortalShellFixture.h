#pragma once

#include "support/ClientFixture.h"

#include "features/shared/subscription/TierGateDialog.h"

#include <QApplication>
#include <QWidget>

namespace lumivra::testing {

// A client with no backend behind it (nobody signed in) and the gate dialogs
// that a test opened.
class PortalShellFixture : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        connectTo(QStringLiteral("http://127.0.0.1:9"));
    }

    void TearDown() override
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<TierGateDialog *>(widget) || widget->inherits("lumivra::widgets::TutorialDialog")) {
                widget->close();
            }
        }
        ClientFixture::TearDown();
    }

    // Every open gate dialog (children of `root`'s window, or top level).
    static QList<TierGateDialog *> openGates(QWidget *root)
    {
        QList<TierGateDialog *> found;
        for (TierGateDialog *dialog : root->window()->findChildren<TierGateDialog *>()) {
            if (dialog->isVisible()) {
                found.append(dialog);
            }
        }
        return found;
    }
};

} // namespace lumivra::testing
