#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QTabWidget;

namespace lumivra {

class ChildrenListView;
class FormField;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// "/parent/add-children": link an existing student by code, or create a new
// student account, then the list of the parent's children. The two tabs share
// one busy flag and one error.
class AddChildrenScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AddChildrenScreen(QWidget *parent = nullptr);

    [[nodiscard]] QTabWidget *tabs() const { return m_tabs; }
    [[nodiscard]] FormField *codeField() const { return m_code; }
    [[nodiscard]] FormField *nameField() const { return m_name; }
    [[nodiscard]] FormField *emailField() const { return m_email; }
    [[nodiscard]] FormField *passwordField() const { return m_password; }
    [[nodiscard]] widgets::BusyButton *linkButton() const { return m_linkButton; }
    [[nodiscard]] widgets::BusyButton *createButton() const { return m_createButton; }
    // The error line under the open tab's fields.
    [[nodiscard]] widgets::ErrorLine *errorLine() const;
    [[nodiscard]] ChildrenListView *childrenList() const { return m_list; }
    [[nodiscard]] bool isBusy() const { return m_busy; }

    QCoro::Task<void> linkChild();
    QCoro::Task<void> createChild();

private:
    QWidget *linkTab();
    QWidget *createTab();
    void setBusy(bool busy);
    void showError(const QString &message);

    QTabWidget *m_tabs;
    FormField *m_code;
    FormField *m_name;
    FormField *m_email;
    FormField *m_password;
    widgets::BusyButton *m_linkButton;
    widgets::BusyButton *m_createButton;
    widgets::ErrorLine *m_linkError;
    widgets::ErrorLine *m_createError;
    ChildrenListView *m_list;
    bool m_busy = false;
};

} // namespace lumivra
