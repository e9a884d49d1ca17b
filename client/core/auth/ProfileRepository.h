#pragma once

#include "core/auth/PortalRole.h"
#include "core/auth/Profile.h"

#include <QJsonObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace lumivra {

// The one place that reads and writes "profiles" rows (stateless). Operations
// fail with the backend's error.
class ProfileRepository final {
public:
    // The row of `userId` as stored, or nothing when there is none.
    [[nodiscard]] QCoro::Task<std::optional<QJsonObject>> fetchRow(QString userId) const;
    [[nodiscard]] QCoro::Task<std::optional<Profile>> fetch(QString userId) const;
    // After a forced password reset: "must_reset_password" becomes false.
    [[nodiscard]] QCoro::Task<void> clearMustResetPassword(QString userId) const;
    [[nodiscard]] QCoro::Task<void> setPreferredLanguage(QString userId, QString languageCode) const;
    // A test account moves to another portal ("switch_test_account_role").
    [[nodiscard]] QCoro::Task<void> switchTestAccountRole(PortalRole role) const;
};

} // namespace lumivra
