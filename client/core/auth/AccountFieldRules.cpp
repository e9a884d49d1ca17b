/*
 * Pure checks on the text of account form fields: each returns the message it was given when the
 * field fails, else nothing, and the normalizers return the cleaned value or nothing.
 */
#include "core/auth/AccountFieldRules.h"

namespace lumivra {

// Only checks for an "@": "a@" passes, "user.example" fails.
bool isPlausibleEmail(const QString &text) { return text.contains(QLatin1Char('@')); }

std::optional<QString> emailError(const QString &text, const QString &message)
{
    return isPlausibleEmail(text) ? std::nullopt : std::optional<QString>(message);
}

std::optional<QString> requiredError(const QString &text, const QString &message)
{
    // No trimming: a password made of spaces passes.
    return text.isEmpty() ? std::optional<QString>(message) : std::nullopt;
}

std::optional<QString> requiredTrimmedError(const QString &text, const QString &message)
{
    return text.trimmed().isEmpty() ? std::optional<QString>(message) : std::nullopt;
}

std::optional<QString> minLengthError(const QString &text, int minLength, const QString &message)
{
    // Counts UTF-16 code units, e.g. "abcdef" passes a minimum of 6.
    return text.size() >= minLength ? std::nullopt : std::optional<QString>(message);
}

std::optional<QString> mismatchError(const QString &password, const QString &confirmation, const QString &message)
{
    return password == confirmation ? std::nullopt : std::optional<QString>(message);
}

NewPasswordErrors validateNewPassword(const QString &password, const QString &confirmation, int minLength,
                                      const QString &lengthMessage, const QString &mismatchMessage)
{
    // Both checks always run, so a short, mismatched password yields both messages.
    return NewPasswordErrors{minLengthError(password, minLength, lengthMessage),
                             mismatchError(password, confirmation, mismatchMessage)};
}

std::optional<QString> recoveryEmail(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

bool deleteConfirmationMatches(const QString &typed)
{
    // E.g. " delete " becomes "DELETE" and matches; "DELETE!" does not.
    return typed.trimmed().toUpper() == QLatin1String("DELETE");
}

std::optional<QString> normalizedAgentCode(const QString &typed)
{
    // E.g. " ab12 " becomes "AB12"; text of only spaces gives nothing.
    const QString code = typed.trimmed().toUpper();
    return code.isEmpty() ? std::nullopt : std::optional<QString>(code);
}

} // namespace lumivra
