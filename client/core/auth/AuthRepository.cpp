/*
 * Wraps the backend client's auth calls and the "agent-code-resolve" function as coroutines;
 * errors from the client propagate to the caller. signUp runs two steps in order:
 * createAuthAccount makes the account and its session, then finalizeProfile reads that session's
 * current user and sends the profile fields, after which the cached profile is invalidated.
 */
#include "core/auth/AuthRepository.h"

#include "core/auth/AuthProviders.h"
#include "core/supabase/AuthError.h"
#include "core/supabase/Supabase.h"

#include <QJsonObject>

namespace lumivra {

namespace {
// A plain string is always sent as text, even when empty; only an absent optional becomes JSON
// null.
QJsonValue textOrNull(const QString &text) { return QJsonValue(text); }
QJsonValue textOrNull(const std::optional<QString> &text) { return text ? QJsonValue(*text) : QJsonValue(); }
} // namespace

QCoro::Task<void> AuthRepository::signInWithPassword(QString email, QString password) const
{
    co_await supabase().auth().signInWithPassword(email, password);
}

QCoro::Task<void> AuthRepository::sendPasswordResetEmail(QString email) const
{
    co_await supabase().auth().resetPasswordForEmail(email);
}

QCoro::Task<void> AuthRepository::updatePassword(QString password) const
{
    co_await supabase().auth().updatePassword(password);
}

QCoro::Task<void> AuthRepository::createAuthAccount(QString email, QString password) const
{
    const AuthResponse response = co_await supabase().auth().signUp(email, password);
    // A response without a user, or with an empty user id, is treated as a failure.
    if (!response.user || response.user->id.isEmpty()) {
        throw AuthError(QStringLiteral("Sign up did not return a user id."));
    }
}

QCoro::Task<void> AuthRepository::finalizeProfile(QString achDetails, std::optional<QString> agentCode,
                                                  QString bankAccountNumber, QString displayName, QString email,
                                                  QString language, PortalRole role, QString taxNumber) const
{
    // Needs a signed-in user, such as the session createAuthAccount has just made.
    const auto user = supabase().auth().currentUser();
    if (!user) {
        throw AuthError(QStringLiteral("Not signed in."));
    }
    if (agentCode) {
        // Upper-cased but not trimmed, e.g. "ab12" is sent as "AB12".
        agentCode = agentCode->toUpper();
    }
    const QJsonValue body = QJsonObject{
        {QStringLiteral("user_id"), user->id},
        {QStringLiteral("role"), storedName(role)},
        {QStringLiteral("display_name"), textOrNull(displayName)},
        {QStringLiteral("email"), textOrNull(email)},
        {QStringLiteral("agent_code"), textOrNull(agentCode)},
        {QStringLiteral("bank_account_number"), textOrNull(bankAccountNumber)},
        {QStringLiteral("ach_details"), textOrNull(achDetails)},
        {QStringLiteral("tax_number"), textOrNull(taxNumber)},
        {QStringLiteral("language"), textOrNull(language)},
    };
    // A failure here throws before the invalidate, so the cached profile stays as it was.
    co_await supabase().functions().invoke(QStringLiteral("agent-code-resolve"), body);
    // The new account's sign-in event may already have loaded "no profile yet".
    currentProfileProvider().invalidate();
}

QCoro::Task<void> AuthRepository::signUp(std::optional<QString> agentCode, QString displayName, QString email,
                                         QString language, QString password, PortalRole role) const
{
    co_await createAuthAccount(email, password);
    // The payout fields are empty strings, so they go out as "" rather than null.
    co_await finalizeProfile(QString(), agentCode, QString(), displayName, email, language, role, QString());
}

QCoro::Task<void> AuthRepository::signOut() const { co_await supabase().auth().signOut(); }

} // namespace lumivra
