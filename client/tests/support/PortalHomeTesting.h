#pragma once

#include "core/router/RouterProvider.h"
#include "core/widgets/portal/SettingsRow.h"
#include "support/ClientFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace lumivra::testing {

// Helpers for tests of portal homes and settings screens.
namespace portal_home_testing {

// The settings row under `root` whose title reads `title`, or null.
inline widgets::SettingsRow *rowTitled(QWidget *root, const QString &title)
{
    for (widgets::SettingsRow *row : root->findChildren<widgets::SettingsRow *>()) {
        auto *label = row->findChild<QLabel *>(QStringLiteral("SettingsRowTitle"));
        if (label != nullptr && label->text() == title) {
            return row;
        }
    }
    return nullptr;
}

// Whether `root` shows a label whose text is exactly `text`.
inline bool showsText(QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() == text) {
            return true;
        }
    }
    return false;
}

inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Waits until the router has settled on `location`.
inline bool settledOn(const QString &location)
{
    return waitUntil([&] {
        return !routerProvider().isNavigating() && routerProvider().currentLocation() == location;
    });
}

// Closes every top-level window a test left open (dialogs, sheets).
inline void closeTopLevels()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            widget->close();
        }
    }
}

} // namespace portal_home_testing

} // namespace lumivra::testing
