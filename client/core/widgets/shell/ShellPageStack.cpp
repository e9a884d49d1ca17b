/*
 * Holds one page per tab of a shell and keeps the pages in step with the router. The constructor
 * adds a placeholder widget per tab path and connects `sync` to the router's changes. `sync`
 * rebuilds only the tabs whose location has changed, shows the router's current tab and emits
 * `currentTabChanged` when that tab moves. `goToTab` only asks the router; the pages change later,
 * when `sync` runs.
 */
#include "core/widgets/shell/ShellPageStack.h"

#include "core/router/AppRoutes.h"

namespace lumivra {

ShellPageStack::ShellPageStack(ShellKind shell, AppRouter &router, PageFactory factory, QWidget *parent)
    : QStackedWidget(parent), m_shell(shell), m_router(router), m_factory(std::move(factory)),
      m_tabPaths(shellTabPaths(shell))
{
    for (qsizetype i = 0; i < m_tabPaths.size(); ++i) {
        m_tabWidgets.append(nullptr);
        m_tabLocations.append(QString());
        // The placeholders give each tab an index of its own before `sync` swaps in real pages.
        addWidget(new QWidget(this));
    }
    connect(&m_router, &Notifier::changed, this, &ShellPageStack::sync);
    sync();
}

QWidget *ShellPageStack::tabPage(int index) const
{
    // QPointer reads as null once a page is deleted, and an out-of-range index also gives null.
    return index >= 0 && index < m_tabWidgets.size() ? m_tabWidgets.at(index).data() : nullptr;
}

void ShellPageStack::goToTab(int index)
{
    if (index < 0 || index >= m_tabPaths.size()) {
        return;
    }
    if (index == m_currentTab) {
        // Tapping the current tab sends it back to its root path.
        m_router.go(m_tabPaths.at(index));
    } else {
        // Another tab is handed to the router, which chooses that tab's own location.
        m_router.goToTab(m_shell, index);
    }
}

void ShellPageStack::sync()
{
    const auto state = m_router.shellState(m_shell);
    if (!state) {
        return;
    }
    for (int i = 0; i < state->tabs.size() && i < m_tabWidgets.size(); ++i) {
        const auto &match = state->tabs.at(i);
        // A tab that has no match is skipped, and so is one whose page already shows this
        // location, which is how it keeps its state.
        if (!match || (m_tabWidgets.at(i) && m_tabLocations.at(i) == match->location)) {
            continue;
        }
        QWidget *page = m_factory(*match, this);
        QWidget *old = widget(i);
        // The new page is inserted before the old one is removed, so it keeps index i.
        // `deleteLater` waits until control returns to the event loop.
        insertWidget(i, page);
        removeWidget(old);
        old->deleteLater();
        m_tabWidgets[i] = page;
        m_tabLocations[i] = match->location;
    }
    setCurrentIndex(state->currentTab);
    // `m_currentTab` starts at 0, so a first state on tab 0 emits nothing.
    if (state->currentTab != m_currentTab) {
        m_currentTab = state->currentTab;
        Q_EMIT currentTabChanged(m_currentTab);
    }
}

} // namespace lumivra
