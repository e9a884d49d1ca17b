#pragma once

#include "core/router/AppRouter.h"

#include <QPointer>
#include <QStackedWidget>

#include <functional>

namespace lumivra {

// The pages of a tabbed shell: one widget per tab, rebuilt only when that
// tab's location changes, so each tab keeps its own state while another shows.
class ShellPageStack final : public QStackedWidget {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget *(const RouteMatch &match, QWidget *parent)>;

    ShellPageStack(ShellKind shell, AppRouter &router, PageFactory factory, QWidget *parent = nullptr);

    [[nodiscard]] int currentTab() const { return m_currentTab; }
    [[nodiscard]] int tabCount() const { return static_cast<int>(m_tabWidgets.size()); }
    [[nodiscard]] QWidget *tabPage(int index) const;
    // Goes to tab `index`: its own location, or its first page when it is already current.
    void goToTab(int index);

Q_SIGNALS:
    void currentTabChanged(int index);

private:
    void sync();

    ShellKind m_shell;
    AppRouter &m_router;
    PageFactory m_factory;
    QStringList m_tabPaths;
    QList<QPointer<QWidget>> m_tabWidgets;
    QStringList m_tabLocations;
    int m_currentTab = 0;
};

} // namespace lumivra
