#pragma once

#include "features/agent/account/data/AgentPayout.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;

namespace lumivra {

class FormField;
namespace widgets {
class BusyButton;
class ErrorLine;
} // namespace widgets

// "/agent/account": the agent's payout details, and the stop where the router
// keeps a new agent until they are saved (then the plans follow).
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

private:
    QCoro::Task<void> load();
    QCoro::Task<void> save();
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
};

} // namespace lumivra
