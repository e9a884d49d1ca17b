#pragma once

#include "core/widgets/account/LinkOrCreateForm.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

namespace lumivra {

class ChildrenListView;

// "/parent/add-children": link an existing student by code, or create a new
// student account, then the list of the parent's children. The two tabs share
// one busy flag and one error.
class AddChildrenScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AddChildrenScreen(QWidget *parent = nullptr);

    [[nodiscard]] QTabWidget *tabs() const { return m_form->tabs(); }
    [[nodiscard]] FormField *codeField() const { return m_form->codeField(); }
    [[nodiscard]] FormField *nameField() const { return m_form->nameField(); }
    [[nodiscard]] FormField *emailField() const { return m_form->emailField(); }
    [[nodiscard]] FormField *passwordField() const { return m_form->passwordField(); }
    [[nodiscard]] widgets::BusyButton *linkButton() const { return m_form->linkButton(); }
    [[nodiscard]] widgets::BusyButton *createButton() const { return m_form->createButton(); }
    // The error line under the open tab's fields.
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_form->errorLine(); }
    [[nodiscard]] ChildrenListView *childrenList() const { return m_list; }
    [[nodiscard]] bool isBusy() const { return m_form->isBusy(); }

    QCoro::Task<void> linkChild();
    QCoro::Task<void> createChild();

private:
    LinkOrCreateForm *m_form;
    ChildrenListView *m_list;
};

} // namespace lumivra
