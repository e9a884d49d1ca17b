/*
 * Keeps a stacked widget in step with the router. On each router change, sync drops the widgets of
 * pages that have left the history, builds a widget for the top page if it has none, and shows it.
 * Widgets are kept per page id, so a page that returns to the top reuses its widget. rebuildAll
 * discards every widget and lets sync build just the new top.
 */
#include "app/RouterView.h"

#include "app/routes/RouterErrorPage.h"
#include "app/routes/ScreenRegistry.h"

namespace lumivra {

RouterView::RouterView(AppRouter &router, QWidget *parent) : QStackedWidget(parent), m_router(router)
{
    setObjectName(QStringLiteral("RouterView"));
    connect(&m_router, &Notifier::changed, this, &RouterView::sync);
    sync();
}

// Error pages and shells have their own builders; a Screen page, or any kind not listed, gets the
// registered screen for its match.
QWidget *RouterView::build(const RouterPage &page)
{
    switch (page.kind) {
    case RouterPage::Kind::Error:
        return new RouterErrorPage(page.location, page.errorMessage, this);
    case RouterPage::Kind::Shell:
        return ScreenRegistry::buildShell(page.shell, m_router, this);
    case RouterPage::Kind::Screen:
        break;
    }
    return ScreenRegistry::buildScreen(page.match, this);
}

void RouterView::sync()
{
    QSet<int> alive;
    for (const RouterPage &page : m_router.pages()) {
        alive.insert(page.id);
    }
    for (auto it = m_widgets.begin(); it != m_widgets.end();) {
        if (!alive.contains(it.key())) {
            if (it.value()) {
                removeWidget(it.value());
                it.value()->deleteLater();
            }
            it = m_widgets.erase(it);
        } else {
            ++it;
        }
    }
    const RouterPage *top = m_router.top();
    if (top == nullptr) {
        return;
    }
    // operator[] inserts a null pointer for a new id, so the first visit builds the widget.
    // QPointer also reads null for a widget deleted elsewhere, which makes it rebuild.
    QPointer<QWidget> &widget = m_widgets[top->id];
    if (!widget) {
        widget = build(*top);
        addWidget(widget);
    }
    setCurrentWidget(widget);
}

void RouterView::rebuildAll()
{
    for (const auto &widget : std::as_const(m_widgets)) {
        if (widget) {
            removeWidget(widget);
            widget->deleteLater();
        }
    }
    m_widgets.clear();
    sync();
}

} // namespace lumivra
