#pragma once

#include <QString>

#include <exception>

namespace lumivra {

// The text a screen shows for a failed call: the failure's own message, or
// the screen's `fallback` when it carries none (a refusal without a reason).
// Repositories leave the fallback to the screen: they never read screen texts.
QString failureTextOr(std::exception_ptr error, const QString &fallback);

} // namespace lumivra
