#pragma once

#include "core/auth/PendingAgentSignup.h"

#include <QWidget>

#include <optional>

namespace lumivra {

// Stands at "/agent/contract" until the Referral Agreement screen exists: it
// holds the agent's pending sign-up and says that the agreement comes next.
class PendingAgentContractScreen final : public QWidget {
    Q_OBJECT
public:
    explicit PendingAgentContractScreen(std::optional<PendingAgentSignup> pending, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<PendingAgentSignup> &pending() const { return m_pending; }

private:
    std::optional<PendingAgentSignup> m_pending;
};

} // namespace lumivra
