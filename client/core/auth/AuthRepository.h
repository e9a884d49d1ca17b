#pragma once

#include "core/auth/PortalRole.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumivra {

// Account operations (stateless). Every operation fails with the backend's
// error (a readable message) unless stated otherwise.
class AuthRepository final {
public:
    QCoro::Task<void> signInWithPassword(QString email, QString password) const;
    QCoro::Task<void> sendPasswordResetEmail(QString email) const;
    QCoro::Task<void> updatePassword(QString password) const;
    // Creates the account and with it a session; fails with "Sign up did not
    // return a user id." when the answer carries no user.
    QCoro::Task<void> createAuthAccount(QString email, QString password) const;
    // Creates the signed-in user's profile through "agent-code-resolve"; fails
    // with "Not signed in." when nobody is signed in.
    QCoro::Task<void> finalizeProfile(QString achDetails, std::optional<QString> agentCode,
                                      QString bankAccountNumber, QString displayName, QString email,
                                      QString language, PortalRole role, QString taxNumber) const;
    // createAuthAccount, then finalizeProfile without payout details.
    QCoro::Task<void> signUp(std::optional<QString> agentCode, QString displayName, QString email, QString language,
                             QString password, PortalRole role) const;
    QCoro::Task<void> signOut() const;
};

} // namespace lumivra
