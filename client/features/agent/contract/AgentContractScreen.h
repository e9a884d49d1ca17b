/*
 * Declares the agreement screen widget: read-only accessors exposing its fields, buttons and
 * state, the private steps that build pages and run the signing, and the widget pointers those
 * steps fill.
 */
#pragma once

#include "core/auth/PendingAgentSignup.h"
#include "features/agent/contract/data/ContractFlow.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace lumivra {

struct AgentContractScreenContent;
class FormField;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// "/agent/contract": the referral agreement, read step by step and signed by
// typing the legal name. Reached from sign-up with the agent's answers (then
// signing also creates the agent's profile, retried until it succeeds) or from
// the agent settings, to sign or sign again.
class AgentContractScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AgentContractScreen(std::optional<PendingAgentSignup> pending, QWidget *parent = nullptr);

    // Present only when the screen was opened with sign-up answers; it hides the back button and
    // makes a signing go on to create the profile.
    [[nodiscard]] const std::optional<PendingAgentSignup> &pending() const { return m_pending; }
    [[nodiscard]] const ContractFlow &flow() const { return m_flow; }
    [[nodiscard]] QPushButton *mainButton() const;
    [[nodiscard]] QString blockerText() const;
    [[nodiscard]] QString failureText() const;
    // nullptr for a name that no line edit carries, such as "address".
    [[nodiscard]] QLineEdit *field(const char *name) const;
    [[nodiscard]] QPlainTextEdit *addressField() const { return m_address; }
    [[nodiscard]] QLineEdit *signatureField() const { return m_signature; }
    // Zero-based reading page index; nullptr when out of range.
    [[nodiscard]] QCheckBox *acknowledgeBox(int readingIndex) const;
    // The signed view (after signing): its buttons and finishing lines.
    [[nodiscard]] bool showsSignedView() const;
    // Empty until a signing succeeds.
    [[nodiscard]] const QUrl &pdfUrl() const { return m_pdfUrl; }
    [[nodiscard]] QPushButton *viewPdfButton() const { return m_viewPdf; }
    [[nodiscard]] QPushButton *continueButton() const { return m_continuePortal; }
    [[nodiscard]] QPushButton *retryButton() const { return m_retry; }
    // True once profile creation has succeeded; stays false without pending answers.
    [[nodiscard]] bool isFinalized() const { return m_finalized; }
    // Text of the last failed profile creation; cleared when a new attempt starts.
    [[nodiscard]] QString finishFailure() const { return m_finishFailure; }

private:
    const AgentContractScreenContent &texts() const;
    QWidget *buildDetailsPage();
    QWidget *buildReadingPage(int readingIndex);
    QWidget *buildSigningPage();
    QWidget *buildSignedView();
    void refresh();
    void advance();
    QCoro::Task<void> execute();
    QCoro::Task<void> finalize();
    void refreshSignedView();

    std::optional<PendingAgentSignup> m_pending;
    // Must stay declared before m_flow, whose initialiser reads it.
    QString m_language;
    ContractFlow m_flow;
    QStackedWidget *m_views = nullptr;
    QStackedWidget *m_steps = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_stepLabel = nullptr;
    FormField *m_legalName = nullptr;
    FormField *m_email = nullptr;
    FormField *m_phone = nullptr;
    QPlainTextEdit *m_address = nullptr;
    FormField *m_territory = nullptr;
    QLineEdit *m_signature = nullptr;
    // Index r holds reading page r's box.
    QList<QCheckBox *> m_acknowledge;
    QLabel *m_blocker = nullptr;
    widgets::ErrorLine *m_failure = nullptr;
    widgets::BusyButton *m_button = nullptr;
    // True while a signing call is in flight; keeps the button disabled.
    bool m_busy = false;

    QUrl m_pdfUrl;
    bool m_finalized = false;
    // True while a finalize call is in flight; blocks a second one.
    bool m_finalizing = false;
    QString m_finishFailure;
    QPushButton *m_viewPdf = nullptr;
    QPushButton *m_continuePortal = nullptr;
    QPushButton *m_retry = nullptr;
    QWidget *m_finishing = nullptr;
    QLabel *m_finishFailureLabel = nullptr;
};

} // namespace lumivra
