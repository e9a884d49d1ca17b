#pragma once

#include "core/widgets/shell/NavDestinationSpec.h"
#include "core/widgets/shell/ShellPageStack.h"

#include <QWidget>

class QButtonGroup;

namespace lumivra::widgets {

// The teacher and parent shells: the current tab's page above a white bottom
// navigation bar of the shell's destinations. No tab is gated.
class PortalNavShell final : public QWidget {
    Q_OBJECT
public:
    PortalNavShell(ShellKind shell, AppRouter &router, QList<NavDestinationSpec> destinations,
                   ShellPageStack::PageFactory pages, QWidget *parent = nullptr);

    [[nodiscard]] int currentTab() const;
    [[nodiscard]] ShellPageStack *pages() const { return m_pages; }
    // Chooses tab `index` as a tap on the bar does.
    void tapTab(int index);

private:
    void markCurrent(int index);

    ShellPageStack *m_pages;
    QButtonGroup *m_buttons;
};

} // namespace lumivra::widgets
