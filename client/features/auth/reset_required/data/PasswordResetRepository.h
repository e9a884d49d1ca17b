#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace lumivra {

// The forced password reset (stateless).
class PasswordResetRepository final {
public:
    // Sets the new password, then clears the profile's "must_reset_password".
    [[nodiscard]] QCoro::Task<void> completeReset(QString password) const;
};

} // namespace lumivra
