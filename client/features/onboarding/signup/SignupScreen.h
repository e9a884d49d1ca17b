#pragma once

#include "core/auth/PortalRole.h"
#include "features/onboarding/signup/SignupForm.h"

#include <QHash>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace lumivra {

class FormField;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// Creates an account for a student, teacher, parent, agent or school. Every
// role but the agent views its terms first and gets account and profile in
// one go; an agent's account is created at once and the sign-up details move
// on to the Referral Agreement ("/agent/contract").
class SignupScreen final : public QWidget {
    Q_OBJECT
public:
    explicit SignupScreen(std::optional<PortalRole> role = std::nullopt, QWidget *parent = nullptr);
    ~SignupScreen() override;

    [[nodiscard]] PortalRole selectedRole() const { return m_role; }
    [[nodiscard]] bool termsAccepted() const { return m_termsAccepted; }
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] SignupFields fields() const;
    void setFields(const SignupFields &fields);
    void selectRole(PortalRole role);

    [[nodiscard]] FormField *nameField() const { return m_name; }
    [[nodiscard]] FormField *emailField() const { return m_email; }
    [[nodiscard]] FormField *passwordField() const { return m_password; }
    [[nodiscard]] FormField *agentCodeField() const { return m_agentCode; }
    [[nodiscard]] QWidget *payoutSection() const { return m_payout; }
    [[nodiscard]] QLabel *agentNote() const { return m_agentNote; }
    [[nodiscard]] QPushButton *termsButton() const { return m_termsButton; }
    [[nodiscard]] widgets::ErrorLine *errorLine() const { return m_error; }
    [[nodiscard]] widgets::BusyButton *signupButton() const { return m_button; }
    [[nodiscard]] QPushButton *roleChip(PortalRole role) const { return m_chips.value(static_cast<int>(role)); }

    QCoro::Task<void> openTerms();
    QCoro::Task<void> submit();

private:
    void refreshRoleParts();
    void setBusy(bool busy);
    void restoreDraft();

    PortalRole m_role;
    bool m_termsAccepted = false;
    bool m_busy = false;
    QHash<int, QPushButton *> m_chips;
    QButtonGroup *m_chipGroup;
    FormField *m_name;
    FormField *m_email;
    FormField *m_password;
    FormField *m_agentCode;
    FormField *m_bankAccount;
    FormField *m_achDetails;
    FormField *m_taxNumber;
    QWidget *m_payout;
    QLabel *m_agentNote;
    QPushButton *m_termsButton;
    widgets::ErrorLine *m_error;
    widgets::BusyButton *m_button;
};

} // namespace lumivra
