#pragma once

#include "core/auth/PortalRole.h"
#include "core/widgets/account/LinkOrCreateForm.h"
#include "features/school/members/data/SchoolMember.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace lumivra {

// "/school/members/:role": the school's roster of one role, with a form to ask a person to
// join by their code and, for teachers and students, one to create a new account. The forms
// share one busy flag and one failure line.
class ManageMembersScreen final : public QWidget {
    Q_OBJECT
public:
    enum class Showing { Loading, Failure, Empty, Members };

    explicit ManageMembersScreen(PortalRole role, QWidget *parent = nullptr);

    [[nodiscard]] PortalRole role() const { return m_role; }
    [[nodiscard]] QTabWidget *tabs() const { return m_form->tabs(); } // null for parents
    [[nodiscard]] FormField *codeField() const { return m_form->codeField(); }
    [[nodiscard]] FormField *nameField() const { return m_form->nameField(); }
    [[nodiscard]] FormField *emailField() const { return m_form->emailField(); }
    [[nodiscard]] FormField *passwordField() const { return m_form->passwordField(); }
    [[nodiscard]] widgets::BusyButton *addButton() const { return m_form->linkButton(); }
    [[nodiscard]] widgets::BusyButton *createButton() const { return m_form->createButton(); }
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_form->errorLine(); }
    [[nodiscard]] bool isBusy() const { return m_form->isBusy(); }
    [[nodiscard]] Showing showing() const { return m_showing; }
    [[nodiscard]] QString listMessage() const { return m_listMessage; }
    [[nodiscard]] const QList<SchoolMember> &members() const { return m_members; }
    [[nodiscard]] const QList<PendingMember> &pending() const { return m_pending; }

    QCoro::Task<void> addMember();
    QCoro::Task<void> createMember();
    QCoro::Task<void> removeMember(SchoolMember member);

private:
    void refreshList();
    QWidget *memberCard(const SchoolMember &member);
    QWidget *pendingCard(const PendingMember &member);

    PortalRole m_role;
    LinkOrCreateForm *m_form = nullptr;
    QVBoxLayout *m_list = nullptr;
    Showing m_showing = Showing::Loading;
    QString m_listMessage;
    QList<SchoolMember> m_members;
    QList<PendingMember> m_pending;
};

} // namespace lumivra
