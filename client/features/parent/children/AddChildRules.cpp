/*
 * Checks that a new child's trimmed name and e-mail are non-empty and that the untrimmed password
 * has at least kChildPasswordMinLength characters.
 */
#include "features/parent/children/AddChildRules.h"

namespace lumivra {

bool newChildFieldsComplete(const QString &name, const QString &email, const QString &password)
{
    return !name.trimmed().isEmpty() && !email.trimmed().isEmpty() && password.size() >= kChildPasswordMinLength;
}

} // namespace lumivra
