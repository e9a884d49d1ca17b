#pragma once

#include "core/router/AppRouter.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace lumivra {

// A tabbed shell with a plain tab bar: one page per tab, each tab keeping its
// own location; choosing a tab asks the router for it.
class PlainShellView final : public QWidget {
    Q_OBJECT
public:
    PlainShellView(ShellKind shell, AppRouter &router, QWidget *parent = nullptr);

    [[nodiscard]] int currentTab() const;
    [[nodiscard]] QWidget *tabPage(int index) const;

private:
    void sync();

    ShellKind m_shell;
    AppRouter &m_router;
    QStackedWidget *m_pages;
    QTabBar *m_tabs;
    QList<QPointer<QWidget>> m_tabWidgets;
    QStringList m_tabLocations;
};

} // namespace lumivra
