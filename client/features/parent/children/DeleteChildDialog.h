#pragma once

#include "features/parent/children/ParentChild.h"

#include <QDialog>

#include <qcoro/qcorotask.h>

class QLineEdit;
class QPushButton;

namespace lumivra {

namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// Confirms deleting one child's account: "Delete" is enabled only once DELETE
// is typed (any case, spaces around allowed). A failure stays in the dialog;
// success closes it (accepted).
class DeleteChildDialog final : public QDialog {
    Q_OBJECT
public:
    explicit DeleteChildDialog(ParentChild child, QWidget *parent = nullptr);

    [[nodiscard]] const ParentChild &child() const { return m_child; }
    [[nodiscard]] QLineEdit *confirmationField() const { return m_confirmation; }
    [[nodiscard]] widgets::BusyButton *deleteButton() const { return m_delete; }
    [[nodiscard]] QPushButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_error; }
    [[nodiscard]] QString titleText() const;
    [[nodiscard]] bool isBusy() const { return m_busy; }

    QCoro::Task<void> confirm();
    // Closing is held off while the deletion runs, so its outcome is always seen.
    void reject() override;

Q_SIGNALS:
    // The child's account is gone (emitted before the dialog closes).
    void deleted();

private:
    void refreshButton();
    void setBusy(bool busy);

    ParentChild m_child;
    QLineEdit *m_confirmation;
    widgets::ErrorLine *m_error;
    QPushButton *m_cancel;
    widgets::BusyButton *m_delete;
    bool m_busy = false;
    QString m_title;
};

} // namespace lumivra
