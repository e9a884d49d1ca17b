#pragma once

#include "features/agent/account/data/AgentPayout.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QPushButton;

namespace lumivra {

class FormField;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// "/agent/account": the agent code (Platinum agents change it), the payout
// details (the stop where the router keeps a new agent until they are saved;
// then the plans follow) and the tax form, downloaded and sent back.
class AgentBankDetailsScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AgentBankDetailsScreen(QWidget *parent = nullptr);

    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] bool showsOnboardingBanner() const;
    [[nodiscard]] FormField *bankField() const { return m_bank; }
    [[nodiscard]] FormField *routingField() const { return m_routing; }
    [[nodiscard]] FormField *taxNumberField() const { return m_taxNumber; }
    [[nodiscard]] QWidget *saveButton() const;
    [[nodiscard]] QString failureText() const;
    [[nodiscard]] QString successText() const;
    [[nodiscard]] FormField *codeField() const { return m_code; }
    [[nodiscard]] QLabel *codeNote() const { return m_codeNote; }
    [[nodiscard]] QPushButton *saveCodeButton() const;
    [[nodiscard]] QString codeLine() const;
    [[nodiscard]] QPushButton *citizenButton(bool usCitizen) const { return usCitizen ? m_usCitizen : m_notUsCitizen; }
    [[nodiscard]] QPushButton *downloadButton() const { return m_download; }
    [[nodiscard]] QString formLine() const;
    // Sends the completed tax form at `path` (what the file chooser hands over).
    QCoro::Task<void> sendForm(QString path);

private:
    QCoro::Task<void> load();
    QCoro::Task<void> save();
    QCoro::Task<void> saveCode();
    void chooseCitizen(bool usCitizen);
    void showState();

    AgentPayout m_payout;
    bool m_loading = true;
    bool m_busy = false;
    QWidget *m_banner = nullptr;
    FormField *m_bank = nullptr;
    FormField *m_routing = nullptr;
    FormField *m_taxNumber = nullptr;
    widgets::ErrorLine *m_failure = nullptr;
    QLabel *m_success = nullptr;
    widgets::BusyButton *m_save = nullptr;

    std::optional<bool> m_citizen;
    SubscriptionTier m_tier = SubscriptionTier::Free; // the last tier the profile showed
    bool m_savingCode = false;
    bool m_sending = false;
    FormField *m_code = nullptr;
    QLabel *m_codeNote = nullptr;
    widgets::ErrorLine *m_codeFailure = nullptr;
    QLabel *m_codeSuccess = nullptr;
    widgets::BusyButton *m_saveCode = nullptr;
    QLabel *m_onFile = nullptr;
    QPushButton *m_usCitizen = nullptr;
    QPushButton *m_notUsCitizen = nullptr;
    QPushButton *m_download = nullptr;
    widgets::BusyButton *m_send = nullptr;
    widgets::ErrorLine *m_formFailure = nullptr;
    QLabel *m_formSuccess = nullptr;
};

} // namespace lumivra
