/*
 * Mirrors a router shell as a tab bar under a page stack. Clicks only ask the router; its changed
 * signal runs sync, which builds a tab's screen when the tab first has a match or when its
 * location changes, then shows the router's current tab. Pages, tabs and the two lists share
 * indexes.
 */
#include "app/routes/PlainShellView.h"

#include "app/routes/ScreenRegistry.h"
#include "core/router/AppRoutes.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace lumivra {

PlainShellView::PlainShellView(ShellKind shell, AppRouter &router, QWidget *parent)
    : QWidget(parent), m_shell(shell), m_router(router), m_pages(new QStackedWidget(this)), m_tabs(new QTabBar(this))
{
    setObjectName(QStringLiteral("PlainShellView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_tabs);
    const QStringList paths = shellTabPaths(shell);
    for (const QString &path : paths) {
        const auto match = matchLocation(appRoutes(), path);
        m_tabs->addTab(ScreenRegistry::placeholderTitle(match ? match->route->screen : path));
        m_tabWidgets.append(nullptr);
        m_tabLocations.append(QString());
        // The empty page keeps stack indexes equal to tab indexes until sync replaces it.
        m_pages->addWidget(new QWidget(m_pages));
    }
    m_tabs->setExpanding(true);
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) { m_router.goToTab(m_shell, index); });
    connect(&m_router, &Notifier::changed, this, &PlainShellView::sync);
    sync();
}

int PlainShellView::currentTab() const { return m_tabs->currentIndex(); }

QWidget *PlainShellView::tabPage(int index) const
{
    return index >= 0 && index < m_tabWidgets.size() ? m_tabWidgets.at(index).data() : nullptr;
}

void PlainShellView::sync()
{
    const auto state = m_router.shellState(m_shell);
    if (!state) {
        return;
    }
    for (int i = 0; i < state->tabs.size() && i < m_tabWidgets.size(); ++i) {
        const auto &match = state->tabs.at(i);
        // Skips tabs without a match and tabs already built for this location, so switching tabs
        // keeps each page and its state.
        if (!match || (m_tabWidgets.at(i) && m_tabLocations.at(i) == match->location)) {
            continue;
        }
        QWidget *page = ScreenRegistry::buildScreen(*match, m_pages);
        QWidget *old = m_pages->widget(i);
        // Insert before remove, so the new page lands at index i.
        m_pages->insertWidget(i, page);
        m_pages->removeWidget(old);
        old->deleteLater();
        m_tabWidgets[i] = page;
        m_tabLocations[i] = match->location;
    }
    // Setting the index from the router must not echo back as tab bar signals.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentIndex(state->currentTab);
    m_pages->setCurrentIndex(state->currentTab);
}

} // namespace lumivra
