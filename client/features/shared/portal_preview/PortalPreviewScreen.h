#pragma once

#include "core/auth/PortalRole.h"
#include "core/auth/Profile.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QButtonGroup;
class QPushButton;
class QVBoxLayout;

namespace lumivra {

// Shows another role's portal inside a preview frame: a brand banner with a
// close button, the previewed page and its bottom bar. Messaging entries open
// sample messaging; nothing is navigated while switching tabs.
class PortalPreviewScreen final : public QWidget {
    Q_OBJECT
public:
    explicit PortalPreviewScreen(PortalRole role, QWidget *parent = nullptr);

    [[nodiscard]] int currentTab() const { return m_tab; }
    [[nodiscard]] QWidget *page() const { return m_page; }
    [[nodiscard]] const Profile &shownProfile() const { return m_profile; }
    [[nodiscard]] QPushButton *tabButton(int index) const { return m_tabButtons.value(index); }

    // A tap on tab `index` of the bottom bar (student tabs ask for the plan first).
    QCoro::Task<void> tapTab(int index);

private:
    void showTab(int index);

    PortalRole m_role;
    Profile m_profile;
    int m_tab = 0;
    QVBoxLayout *m_frame;
    QPointer<QWidget> m_page;
    QList<QPushButton *> m_tabButtons;
};

} // namespace lumivra
