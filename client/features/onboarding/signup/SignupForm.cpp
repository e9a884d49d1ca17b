/*
 * Keeps the sign-up rules apart from the widgets. It defines which roles may sign up and which one
 * is preselected, checks the typed fields, and decides when terms must be viewed. It also turns
 * the typed fields into the trimmed values that are sent, and into the hand-off for an agent.
 */
#include "features/onboarding/signup/SignupForm.h"

#include "core/auth/AccountFieldRules.h"

namespace lumivra {

const QList<PortalRole> &signupRoles()
{
    static const QList<PortalRole> roles{PortalRole::Student, PortalRole::Teacher, PortalRole::Parent,
                                         PortalRole::Agent, PortalRole::School};
    return roles;
}

// Compares the query with each sign-up role's stored name using exact, case-sensitive QString
// equality. A missing query, an unknown name, or a role left out of signupRoles() all fall back to
// student.
PortalRole initialSignupRole(const std::optional<QString> &roleQuery)
{
    if (roleQuery) {
        for (PortalRole role : signupRoles()) {
            if (storedName(role) == *roleQuery) {
                return role;
            }
        }
    }
    return PortalRole::Student;
}

SignupFieldErrors validateSignup(const SignupFields &fields, const SignupContent &texts)
{
    // The three checks run independently, so all three messages can show at once. The name is
    // trimmed before it is checked, but the password's length is counted as typed against
    // kSignupPasswordMinLength.
    return SignupFieldErrors{
        requiredTrimmedError(fields.name, texts.nameError),
        emailError(fields.email, texts.emailError),
        minLengthError(fields.password, kSignupPasswordMinLength, texts.passwordError),
    };
}

bool signupNeedsTerms(PortalRole role) { return role != PortalRole::Agent; }

std::optional<QString> signupTermsError(PortalRole role, bool termsAccepted, const SignupContent &texts)
{
    if (signupNeedsTerms(role) && !termsAccepted) {
        return texts.termsMissing;
    }
    return std::nullopt;
}

PreparedSignup prepareSignup(const SignupFields &fields, const QString &languageCode)
{
    // Aggregate initialisation is positional, so this order must follow PreparedSignup's field
    // order. The password is the only text field left untrimmed.
    return PreparedSignup{
        fields.email.trimmed(),
        fields.name.trimmed(),
        fields.password,
        normalizedAgentCode(fields.agentCode),
        fields.bankAccountNumber.trimmed(),
        fields.achDetails.trimmed(),
        fields.taxNumber.trimmed(),
        languageCode,
    };
}

PendingAgentSignup pendingAgentSignupFrom(const PreparedSignup &prepared)
{
    // The password is not carried over, so only the account call in the sign-up screen ever sees
    // it.
    return PendingAgentSignup{prepared.email,      prepared.displayName, prepared.agentCode,
                              prepared.bankAccountNumber, prepared.achDetails, prepared.taxNumber,
                              prepared.language};
}

} // namespace lumivra
