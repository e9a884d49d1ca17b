#pragma once

#include "core/auth/PendingAgentSignup.h"
#include "core/auth/PortalRole.h"
#include "features/onboarding/signup/content/SignupContent.h"

#include <QList>

#include <optional>

namespace lumivra {

// What the sign-up form holds, as typed.
struct SignupFields {
    QString name;
    QString email;
    QString password;
    QString agentCode;
    QString bankAccountNumber;
    QString achDetails;
    QString taxNumber;
};

struct SignupFieldErrors {
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> password;
    [[nodiscard]] bool ok() const { return !name && !email && !password; }
};

// The values sent: e-mail, name and payout fields trimmed; the password as
// typed; the agent code trimmed and upper case, or nothing when blank.
struct PreparedSignup {
    QString email;
    QString displayName;
    QString password;
    std::optional<QString> agentCode;
    QString bankAccountNumber;
    QString achDetails;
    QString taxNumber;
    QString language;
};

// The roles that can sign up, in chip order (administrators never do).
const QList<PortalRole> &signupRoles();
// The role preselected by the "role" query: a sign-up role's stored name, else student.
PortalRole initialSignupRole(const std::optional<QString> &roleQuery);

SignupFieldErrors validateSignup(const SignupFields &fields, const SignupContent &texts);
// Every role but the agent must have viewed its terms; agents sign their agreement next.
bool signupNeedsTerms(PortalRole role);
// The message that stops a sign-up whose terms were not viewed, or nothing.
std::optional<QString> signupTermsError(PortalRole role, bool termsAccepted, const SignupContent &texts);

PreparedSignup prepareSignup(const SignupFields &fields, const QString &languageCode);
PendingAgentSignup pendingAgentSignupFrom(const PreparedSignup &prepared);

} // namespace lumivra
