#pragma once

#include <QString>

namespace lumivra {

inline constexpr int kChildPasswordMinLength = 8;

// A new child's account needs a name and an e-mail (after trimming) and a
// password of at least 8 characters exactly as typed (spaces count).
bool newChildFieldsComplete(const QString &name, const QString &email, const QString &password);

} // namespace lumivra
