#pragma once

#include "core/auth/PortalRole.h"
#include "core/auth/Profile.h"
#include "core/router/RouteMatch.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

#include <qcoro/qcorotask.h>

class QButtonGroup;
class QPushButton;
class QVBoxLayout;

namespace lumivra {

namespace widgets {
class StudentNavBar;
}

// Shows another role's portal inside a preview frame: a brand banner with a
// close button, the previewed page and its bottom bar (the student bar image
// with its six tap areas for students). Messaging entries open sample
// messaging; nothing is navigated while switching tabs.
class PortalPreviewScreen final : public QWidget {
    Q_OBJECT
public:
    // Builds the page a route shows: a portal home from the given profile, any other route's screen.
    using PageFactory = std::function<QWidget *(const Profile &profile, const RouteMatch &match, QWidget *parent)>;

    PortalPreviewScreen(PortalRole role, PageFactory pages, QWidget *parent = nullptr);

    [[nodiscard]] int currentTab() const { return m_tab; }
    [[nodiscard]] QWidget *page() const { return m_page; }
    [[nodiscard]] const Profile &shownProfile() const { return m_profile; }
    [[nodiscard]] QPushButton *tabButton(int index) const { return m_tabButtons.value(index); }
    [[nodiscard]] widgets::StudentNavBar *studentBar() const { return m_studentBar; }

    // A tap on tab `index` of the bottom bar (student tabs ask for the plan first).
    QCoro::Task<void> tapTab(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showTab(int index);
    void addStandardBar(QVBoxLayout *layout, const QStringList &labels);
    void addStudentBar(QVBoxLayout *layout);

    PortalRole m_role;
    PageFactory m_pages;
    Profile m_profile;
    int m_tab = 0;
    QVBoxLayout *m_frame;
    QPointer<QWidget> m_page;
    QList<QPushButton *> m_tabButtons;
    widgets::StudentNavBar *m_studentBar = nullptr;
};

} // namespace lumivra
