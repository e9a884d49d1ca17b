#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

namespace lumivra {

// What an agent's sign-up carries to the agreement screen ("/agent/contract").
struct PendingAgentSignup {
    QString email;
    QString displayName;
    std::optional<QString> agentCode; // upper-case
    QString bankAccountNumber;
    QString achDetails;
    QString taxNumber;
    QString language;

    friend bool operator==(const PendingAgentSignup &, const PendingAgentSignup &) = default;
};

} // namespace lumivra

Q_DECLARE_METATYPE(lumivra::PendingAgentSignup)
