#pragma once

#include "core/router/RouterProvider.h"
#include "core/widgets/portal/ActionTile.h"
#include "core/widgets/portal/SettingsRow.h"
#include "support/ClientFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace lumivra::testing {

// Finding and tapping the tiles and rows of portal homes and settings screens.
inline QString titleOf(QWidget *item, const char *labelName)
{
    auto *label = item->findChild<QLabel *>(QString::fromLatin1(labelName));
    return label ? label->text() : QString();
}

template <typename Item>
QStringList itemTitles(QWidget *root, const char *labelName)
{
    QStringList titles;
    for (Item *item : root->findChildren<Item *>()) {
        titles.append(titleOf(item, labelName));
    }
    return titles;
}

template <typename Item>
Item *itemTitled(QWidget *root, const QString &title, const char *labelName)
{
    for (Item *item : root->findChildren<Item *>()) {
        if (titleOf(item, labelName) == title) {
            return item;
        }
    }
    return nullptr;
}

inline QStringList tileTitles(QWidget *root) { return itemTitles<widgets::ActionTile>(root, "ActionTileTitle"); }
inline QStringList rowTitles(QWidget *root) { return itemTitles<widgets::SettingsRow>(root, "SettingsRowTitle"); }
inline widgets::ActionTile *tile(QWidget *root, const QString &title)
{
    return itemTitled<widgets::ActionTile>(root, title, "ActionTileTitle");
}
inline widgets::SettingsRow *row(QWidget *root, const QString &title)
{
    return itemTitled<widgets::SettingsRow>(root, title, "SettingsRowTitle");
}

// Every visible widget of type T anywhere in the application.
template <typename T>
QList<T *> visibleWidgets()
{
    QList<T *> found;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *typed = qobject_cast<T *>(widget); typed && typed->isVisible()) {
            found.append(typed);
        }
    }
    return found;
}

// Puts the router on `location` (its stack reset to that page) and waits until it settles.
inline bool routerAt(const QString &location)
{
    routerProvider().go(location);
    return waitUntil([&] { return !routerProvider().isNavigating(); }) && routerProvider().currentLocation() == location;
}

// Taps `item` and waits for any navigation it started.
inline void tap(QWidget *item)
{
    QTest::mouseClick(item, Qt::LeftButton);
    waitUntil([] { return !routerProvider().isNavigating(); });
}

} // namespace lumivra::testing
