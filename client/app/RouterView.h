#pragma once

#include "core/router/AppRouter.h"

#include <QHash>
#include <QPointer>
#include <QStackedWidget>

namespace lumivra {

// Shows the router's top page. Pages that stay in the history keep their
// widget (so going back returns to the same state); rebuildAll() builds every
// page again (after a language change).
class RouterView final : public QStackedWidget {
    Q_OBJECT
public:
    explicit RouterView(AppRouter &router, QWidget *parent = nullptr);

    void rebuildAll();
    [[nodiscard]] QWidget *topWidget() const { return currentWidget(); }

private:
    void sync();
    QWidget *build(const RouterPage &page);

    AppRouter &m_router;
    QHash<int, QPointer<QWidget>> m_widgets; // by page id
};

} // namespace lumivra
