#pragma once

#include <QString>

#include <optional>

namespace lumivra {

// Field rules of the account forms (sign-in, recovery, resets, sign-up, delete).
// Each check returns the field's message, or nothing when the field is valid.

// Plausible enough to send: the text holds an "@".
bool isPlausibleEmail(const QString &text);

std::optional<QString> emailError(const QString &text, const QString &message);
// Valid when not empty (the sign-in password: sent exactly as typed).
std::optional<QString> requiredError(const QString &text, const QString &message);
// Valid when not empty after trimming (names).
std::optional<QString> requiredTrimmedError(const QString &text, const QString &message);
std::optional<QString> minLengthError(const QString &text, int minLength, const QString &message);
// Valid when the confirmation equals the password exactly.
std::optional<QString> mismatchError(const QString &password, const QString &confirmation, const QString &message);

// A new password and its confirmation (forced reset: 8 characters; change password: 6).
struct NewPasswordErrors {
    std::optional<QString> password;
    std::optional<QString> confirmation;
    [[nodiscard]] bool ok() const { return !password && !confirmation; }
};
NewPasswordErrors validateNewPassword(const QString &password, const QString &confirmation, int minLength,
                                      const QString &lengthMessage, const QString &mismatchMessage);

inline constexpr int kSignupPasswordMinLength = 8;
inline constexpr int kForcedResetPasswordMinLength = 8;
inline constexpr int kChangePasswordMinLength = 6;

// The recovery e-mail to send: trimmed, or nothing when blank (the button then does nothing).
std::optional<QString> recoveryEmail(const QString &text);

// The delete confirmation: the typed text, trimmed and in upper case, is "DELETE".
bool deleteConfirmationMatches(const QString &typed);

// A referral code as stored: trimmed and upper case; nothing when blank.
std::optional<QString> normalizedAgentCode(const QString &typed);

} // namespace lumivra
